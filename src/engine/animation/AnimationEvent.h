#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

/// A named moment of a clip, such as the end of a swing.
struct AnimationEvent {
    float time = 0.0f; // seconds into the clip
    std::string text;
};

/// A component beside an animator or clip player that hears the text events of its clips.
class IAnimationEventListener : public virtual Object {
public:
    virtual void ReceiveEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
