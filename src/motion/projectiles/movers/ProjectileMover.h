#pragma once

#include "attributes/bag/IAttributable.h"
#include "attributes/values/Characteristics.h"
#include "combat/effects/GameplayAttributes.h"
#include "engine/Core.h"

namespace game {

class ICombatTarget;

/// Flies a projectile by writing its move position step by step, and ends the flight with the death marker.
/// The projectile's detector casts inside each write, so any step may be the one that kills it.
class ProjectileMover : public Component {
public:
    static void Describe(TypeBuilder<ProjectileMover>& type);

    /// Starts, or restarts, the flight a frame from now, when the projectile has been given its course.
    Async<> InitiateMovement();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void PrepareFlight() {}
    /// The token is cancelled by a disable and by a restart.
    virtual Async<> UpdateCycle(CancellationToken token) = 0;

    Vector3 Position() const { return _transform->Position(); }
    Vector3 StartPosition() const { return _startPositionAttribute->Value(); }
    Vector3 EndPosition() const { return _endPositionAttribute->Value(); }
    float Speed() const { return _movementSpeedAttribute->Value(); }
    Ref<ICombatTarget> Target() const;
    bool IsDead() const { return _isDead; }

    void MoveTo(Vector3 position) { _movePositionAttribute->SetValue(position); }
    /// A zero direction leaves the facing as it is.
    void Face(Vector3 direction);
    void Die();

    Ref<IAttributable> _attributable;
    Ref<Transform> _transform;
    Ref<MovementSpeedAttribute> _movementSpeedAttribute;
    Ref<MoveDirectionAttribute> _moveDirectionAttribute;

private:
    void HandleAttributeAdding(Tag tag, const IAttribute& attribute);
    void HandlePositionChanges(Vector3 position) { _transform->SetPosition(position); }

    bool _ignoreRotationY = false; // stays level when it turns
    Ref<MovePositionAttribute> _movePositionAttribute;
    Ref<StartPositionAttribute> _startPositionAttribute;
    Ref<EndPositionAttribute> _endPositionAttribute;
    CancellationSource _cancellationSource;
    bool _isDead = false;
};

/// A mover whose move direction is a velocity, and whose flight has a longest path.
class VelocityMover : public ProjectileMover {
public:
    static void Describe(TypeBuilder<VelocityMover>& type);

protected:
    /// Scales the direction that the projectile was given to its speed.
    void PrepareFlight() override;

    Vector3 Velocity() const { return _moveDirectionAttribute->Value(); }
    void SetVelocity(Vector3 velocity) { _moveDirectionAttribute->SetValue(velocity); }
    void Fall() { SetVelocity(Velocity() + kGravity * Time::DeltaTime()); }

    /// Where this frame's travel leads.
    Vector3 NextPosition() const { return Position() + Velocity() * Time::DeltaTime(); }
    /// Moves there and adds a frame's travel to the path.
    void StepTo(Vector3 position);
    bool CanFlyOn() const { return !IsDead() && _totalDistance < _maxDistance; }

private:
    float _maxDistance = 50;
    float _totalDistance = 0;
};

} // namespace game
