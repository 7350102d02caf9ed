/*
 * Passes the phases on: the bodies are simulated in Phase::Physics and the triggers evaluated in
 * Phase::Triggers. Until a body is added there is no simulation, and the physics phase does
 * nothing.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Time.h"
#include "engine/physics/Simulation.h"

namespace engine {

PhysicsSystem::PhysicsSystem() = default;
// Defined here because the unique_ptr needs the whole Simulation type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Add(Rigidbody& body)
{
    if (!_simulation)
        _simulation = std::make_unique<Simulation>(_colliders);
    _bodies.push_back(&body);
}

void PhysicsSystem::Remove(Rigidbody& body)
{
    std::erase(_bodies, &body);
    _simulation->Forget(body);
}

void PhysicsSystem::Step(Phase phase)
{
    if (phase == Phase::Physics && _simulation)
        _simulation->Step(_bodies, Time::DeltaTime());
    else if (phase == Phase::Triggers)
        _triggers.Evaluate(_colliders);
}

} // namespace engine
