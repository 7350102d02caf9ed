#pragma once

#include "engine/core/Object.h"

namespace engine {

class Collider;

/// A component that hears when a collider of its object, or of its rigid body, meets another and one of the two is
/// a trigger. Being switched off counts as leaving; being destroyed is not reported.
class ITriggerListener : public virtual Object {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

} // namespace engine
