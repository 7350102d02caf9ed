/*
 * Flies the spear along its velocity and, after the first collision, holds it at the height it has
 * while it keeps moving over the ground. Its own UpdateCycle replaces the base loop, so gravity
 * and arrival at the end point play no part; only death or the longest path ends it.
 */
#include "motion/projectiles/movers/TitanSpearProjectileMovementController.h"

#include "engine/particles/ParticleSystem.h"
#include "motion/projectiles/ProjectileCollisionDetector.h"

namespace game {

REGISTER_TYPES(TitanSpearProjectileMovementController);

void TitanSpearProjectileMovementController::Describe(TypeBuilder<TitanSpearProjectileMovementController>& type)
{
    type.Field("_projectileCollisionDetector", &TitanSpearProjectileMovementController::_projectileCollisionDetector)
        .Field("_collisionParticleSystem", &TitanSpearProjectileMovementController::_collisionParticleSystem);
}

void TitanSpearProjectileMovementController::OnEnable()
{
    ProjectileMovementController::OnEnable();
    _isCollisionDetected = false;
    _projectileCollisionDetector->OnCollisionDetected.Subscribe(
        this, &TitanSpearProjectileMovementController::OnCollisionDetectedHandler);
}

void TitanSpearProjectileMovementController::OnDisable()
{
    ProjectileMovementController::OnDisable();
    _projectileCollisionDetector->OnCollisionDetected.UnsubscribeAll(this);
}

Async<> TitanSpearProjectileMovementController::UpdateCycle(CancellationToken token)
{
    Vector3 previous = Position();
    while (CanFlyOn()) {
        const Vector3 position = Position();
        // The detector casts inside the position write, so a collision found during this step
        // levels the spear from the next one on.
        StepTo(_isCollisionDetected ? WithY(NextPosition(), position.y) : NextPosition());
        // Faces along the step before this one. In the first round both positions are equal, and
        // the zero direction leaves the facing from PrepareFlight.
        Face(position - std::exchange(previous, position));
        co_await NextFrame(token);
    }
    Die();
}

void TitanSpearProjectileMovementController::OnCollisionDetectedHandler()
{
    _isCollisionDetected = true;
    _collisionParticleSystem->Play();
}

} // namespace game
