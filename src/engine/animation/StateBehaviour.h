#pragma once

#include "engine/core/Object.h"

namespace engine {

class Animator;

/// Game code attached to a state. Every animator has its own copy, which is told as a transition into or out of
/// the state begins. Animators have one layer, numbered 0.
class StateBehaviour : public virtual Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, int /*layer*/) {}
};

} // namespace engine
