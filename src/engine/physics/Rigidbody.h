#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/LayerMask.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

/// Lets its object fall, tumble and bounce, in the shape of the colliders on it and below it.
/// A kinematic body stands still, takes no pushes and is moved through its transform.
class Rigidbody : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    float Mass() const { return _mass; }
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    /// A body that does not detect collisions neither bumps into anything nor meets triggers.
    bool DetectsCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect) { _detectCollisions = detect; }

    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// In radians per second about the world's axes.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    void AddImpulse(Vector3 impulse) { AddVelocity(impulse / _mass); }
    void AddVelocity(Vector3 change) { SetVelocity(_velocity + change); }
    /// Takes effect at the next physics step.
    void AddAngularImpulse(Vector3 impulse);
    void AddAngularVelocity(Vector3 change) { SetAngularVelocity(_angularVelocity + change); }

    /// Goes up each time a body is made, however it is made; never 0.
    static std::uint64_t Made() { return Census::made; }

    /// The enabled colliders that make up this body.
    std::vector<Ref<Collider>> Colliders() const;
    Bounds GetBounds() const;
    Vector3 ClosestPointOnBounds(Vector3 point) const { return GetBounds().ClosestPoint(point); }

private:
    friend class SimulatedBody;

    struct Census {
        Census() { ++made; }
        Census(const Census&) : Census() {}
        Census& operator=(const Census&) = default;

        static inline std::uint64_t made = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Halt();

    float _mass = 1.0f;
    float _drag = 0.0f; // share of the speed lost per second
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _freezeRotation = false;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    LayerMask _collidesWith = LayerMask::All();
    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _angularImpulse;
    [[no_unique_address]] Census _census;
};

} // namespace engine
