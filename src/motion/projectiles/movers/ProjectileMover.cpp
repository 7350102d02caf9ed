/*
 * Holds the shared machinery of the movers. Enabling one subscribes it to its attributes and
 * starts a flight, which waits a frame, prepares itself and runs the UpdateCycle of the derived
 * class. Steps write the move position attribute, and the change handler copies that to the
 * transform. A flight ends when the death marker is added, which sets the flag that the loops
 * test.
 */
#include "motion/projectiles/movers/ProjectileMover.h"

#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"

namespace game {

REGISTER_TYPES(ProjectileMover, VelocityMover);

void ProjectileMover::Describe(TypeBuilder<ProjectileMover>& type)
{
    type.Field("_attributable", &ProjectileMover::_attributable)
        .Field("_transform", &ProjectileMover::_transform)
        .Field("_ignoreRotationY", &ProjectileMover::_ignoreRotationY);
}

Async<> ProjectileMover::InitiateMovement()
{
    // The attributes of the course are read only after this wait, so whoever enables the
    // projectile can still set them in the same frame.
    co_await NextFrame(EnabledToken());
    // Restarting the source cancels the token of an earlier flight, so two cycles never write the
    // position side by side.
    const CancellationToken token = _cancellationSource.Restart(EnabledToken());
    PrepareFlight();
    co_await UpdateCycle(token);
}

void ProjectileMover::Awake()
{
    _movementSpeedAttribute = _attributable->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
    _moveDirectionAttribute = _attributable->GetAttribute<VariablesTag, MoveDirectionAttribute>();
    _movePositionAttribute = _attributable->GetAttribute<VariablesTag, MovePositionAttribute>();
    _startPositionAttribute = _attributable->GetAttribute<VariablesTag, StartPositionAttribute>();
    _endPositionAttribute = _attributable->GetAttribute<VariablesTag, EndPositionAttribute>();
}

void ProjectileMover::OnEnable()
{
    // The flag outlives a disable. Left set, it would end the next flight before its first step.
    _isDead = false;
    _attributable->OnAttributeAdded.Subscribe(this, &ProjectileMover::HandleAttributeAdding);
    _movePositionAttribute->OnValueChanged.Subscribe(this, &ProjectileMover::HandlePositionChanges);
    InitiateMovement().Forget();
}

void ProjectileMover::OnDisable()
{
    _attributable->OnAttributeAdded.Unsubscribe(this, &ProjectileMover::HandleAttributeAdding);
    _movePositionAttribute->OnValueChanged.Unsubscribe(this, &ProjectileMover::HandlePositionChanges);
}

Ref<ICombatTarget> ProjectileMover::Target() const
{
    return _attributable->GetValueOr<VariablesTag, CombatTargetAttribute>();
}

void ProjectileMover::Face(Vector3 direction)
{
    // One that stays level keeps its heading on a step straight up or down.
    if (const Vector3 heading = _ignoreRotationY ? Flat(direction) : direction; !IsZero(heading))
        _transform->SetForward(heading);
}

void ProjectileMover::Die()
{
    // The step before may have sent the projectile back to its pool.
    if (IsActiveAndEnabled() && !_isDead)
        _attributable->AddAttribute<EffectsTag, DeathAttribute>();
}

void ProjectileMover::HandleAttributeAdding(Tag tag, const IAttribute& attribute)
{
    if (IsAttribute<EffectsTag, DeathAttribute>(tag, attribute))
        _isDead = true;
}

void VelocityMover::Describe(TypeBuilder<VelocityMover>& type)
{
    type.Field("_maxDistance", &VelocityMover::_maxDistance);
}

void VelocityMover::PrepareFlight()
{
    _totalDistance = 0;
    // Only the direction of the given value counts: (0, 0, 2) at speed 10 becomes (0, 0, 10).
    SetVelocity(Normalized(Velocity()) * Speed());
}

void VelocityMover::StepTo(Vector3 position)
{
    MoveTo(position);
    // Counts the travel that the velocity stands for, not the distance between positions. At speed
    // 10 a frame of 0.02 seconds adds 0.2, so a limit of 50 lasts 250 such frames.
    _totalDistance += Length(Velocity()) * Time::DeltaTime();
}

} // namespace game
