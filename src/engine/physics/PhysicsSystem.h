#pragma once

#include "engine/core/System.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

class Rigidbody;
class Simulation;

/// Keeps the enabled colliders and bodies, moves the bodies at every fixed step and reports triggers every frame.
class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    ColliderIndex& Colliders() { return _colliders; }

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    void Step(Phase phase) override;

    ColliderIndex _colliders;
    TriggerTracker _triggers;
    std::vector<Rigidbody*> _bodies;
    std::unique_ptr<Simulation> _simulation; // made for the first body
};

} // namespace engine
