#pragma once

#include "engine/core/Object.h"

namespace game {

/// One small change that a tutorial step makes to the scene when it becomes current, and may undo when it is done.
class ITutorialStepBehavior : public virtual Object {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() {}
};

} // namespace game
