#pragma once

#include "engine/Core.h"
#include "engine/animation/AnimationEvent.h"

namespace game {

/// Sits beside an animator and passes on the events of its clips.
class AnimatorEventsListener : public Component, public IAnimationEventListener {
public:
    void ReceiveEvent(const AnimationEvent& event) override;

    Event<const AnimationEvent&> OnEvent;
    Event<std::string> OnEventReceived;
};

} // namespace game
