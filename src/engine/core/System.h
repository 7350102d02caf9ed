#pragma once

#include "engine/core/Object.h"

namespace engine {

/// The steps of a frame, in order. `FixedUpdate` and `Physics` repeat once per fixed step.
enum class Phase {
    Input,
    FrameStart,
    FixedUpdate,
    Physics,
    Update,
    Tweens,
    Animation,
    Constraints,
    LateUpdate,
    Triggers,
    EndOfFrame,
    Cameras,
    Particles,
    Layout,
    Audio,
    Draw
};

/// Engine-wide state that lives as long as the application. It is made on first use by `GetSystem`.
class System : public virtual Object {
public:
    virtual void Step(Phase phase) {}

    /// Follows the components' own pause steps.
    virtual void OnPause(bool paused) {}

    /// Follows the destruction of every scene. The other systems still exist.
    virtual void OnQuit() {}
};

} // namespace engine
