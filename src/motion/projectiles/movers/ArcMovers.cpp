/*
 * Turns elapsed time into progress along an arc and lets each controller decide where that arc
 * ends and which way the projectile faces. The flight time is worked out once at the start, so a
 * target that moves bends the path without changing the moment of landing. Landing, being stopped
 * and having no time to fly all lead to Die.
 */
#include "motion/projectiles/movers/ArcMovers.h"

#include "combat/effects/EffectAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "motion/projectiles/ProjectileCollisionDetector.h"

namespace game {

REGISTER_TYPES(ArcMover, ProjectileArcMovementController, ProjectileArcAutoAimMovementController);

void ArcMover::Describe(TypeBuilder<ArcMover>& type)
{
    type.Field("_height", &ArcMover::_height).Field("_takeTimeFromAttribute", &ArcMover::_takeTimeFromAttribute);
}

float ArcMover::GetVerticalPosition(float startY, float endY, float peakHeight, float progress)
{
    // The sine term is 0 at both ends and 1 halfway, so the peak is added to the straight line
    // between them: from 0 to 2 with a peak of 3, the height halfway is 1 + 3 = 4.
    return Lerp(startY, endY, progress) + std::sin(kPi * progress) * peakHeight;
}

Vector3 ArcMover::PointOnArc(Vector3 end, float progress) const
{
    const Vector3 start = StartPosition();
    return WithY(Lerp(start, end, progress), GetVerticalPosition(start.y, end.y, _height, progress));
}

Async<> ArcMover::UpdateCycle(CancellationToken token)
{
    if (const float timeToTarget = TimeToTarget(); timeToTarget > 0) {
        for (float elapsed = 0; elapsed < timeToTarget && !IsStopped();) {
            // Time is added before the step, so the first frame already moves. A flight of 1
            // second at 0.4 a frame steps through 0.4, 0.8 and 1.2.
            elapsed += Time::DeltaTime();
            Step(elapsed / timeToTarget);
            co_await NextFrame(token);
        }
    } else {
        MoveTo(EndPosition());
    }
    Die();
}

float ArcMover::TimeToTarget() const
{
    if (_takeTimeFromAttribute)
        return MoveDuration();
    const float range = Length(Flat(EndPosition() - StartPosition()));
    // A range of 12 at speed 4 takes 3 seconds. Without speed the time is infinite and progress
    // stays at 0 until the mover is stopped; without range it is 0, and the caller moves straight
    // to the end.
    return Speed() > 0 ? range / Speed() : range > 0 ? kInfinity : 0;
}

void ProjectileArcMovementController::Step(float progress)
{
    const Vector3 previous = Position();
    MoveTo(PointOnArc(EndPosition(), progress));
    // The step's own displacement gives the heading, so the projectile tilts along the arc. It is
    // not normalised.
    const Vector3 travel = Position() - previous;
    _moveDirectionAttribute->SetValue(travel);
    Face(travel);
}

void ProjectileArcAutoAimMovementController::Describe(TypeBuilder<ProjectileArcAutoAimMovementController>& type)
{
    type.Field("_rotateX", &ProjectileArcAutoAimMovementController::_rotateX)
        .Field("_rotateZ", &ProjectileArcAutoAimMovementController::_rotateZ);
}

void ProjectileArcAutoAimMovementController::OnDisable()
{
    ArcMover::OnDisable();
    // Step only ever switches the detector on, so it is switched off here for the next flight.
    _collisionDetector->GetGameObject()->SetActive(false);
}

void ProjectileArcAutoAimMovementController::PrepareFlight()
{
    _target = Target();
    _aimPoint = EndPosition();
}

void ProjectileArcAutoAimMovementController::Step(float progress)
{
    if (progress >= 0.5f)
        _collisionDetector->GetGameObject()->SetActive(true);

    TrackTarget();
    MoveTo(PointOnArc(_aimPoint, progress));
    const Vector3 direction = Normalized(_aimPoint - Position());
    _moveDirectionAttribute->SetValue(direction);
    // An aim point straight overhead gives a look rotation no heading, so the last rotation is
    // kept.
    if (!Approximately(direction, kUp))
        TurnTowards(direction);
}

void ProjectileArcAutoAimMovementController::TrackTarget()
{
    if (!_target)
        return;
    // Read before the death check, so a target that has just died leaves its last centre as the
    // landing point. Dropping the reference then stops the tracking.
    _aimPoint = _target->CenterPosition();
    if (_target->GetAttributable()->ContainAttribute<EffectsTag, DeathAttribute>())
        _target = nullptr;
}

void ProjectileArcAutoAimMovementController::TurnTowards(Vector3 direction)
{
    const Vector3 angles = EulerAngles(LookRotation(direction));
    _transform->SetEulerAngles({_rotateX ? angles.x : 0, angles.y, _rotateZ ? angles.z : 0});
}

} // namespace game
