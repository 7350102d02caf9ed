#pragma once

#include <memory>
#include <span>

namespace engine {

class ColliderIndex;
class Rigidbody;

/// Moves the free rigid bodies. Other colliders join the simulation only while such a body is near them, so a field
/// full of walking units costs nothing here.
class Simulation {
public:
    explicit Simulation(ColliderIndex& colliders);
    ~Simulation();

    void Step(std::span<Rigidbody* const> bodies, float deltaTime);
    void Forget(const Rigidbody& body);

private:
    class World;

    std::unique_ptr<World> _world;
};

} // namespace engine
