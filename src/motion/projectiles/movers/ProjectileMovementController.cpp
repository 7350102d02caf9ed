/*
 * Moves the projectile along its velocity until it dies, flies its longest path or, if set to,
 * reaches its end point.
 */
#include "motion/projectiles/movers/ProjectileMovementController.h"

namespace game {

REGISTER_TYPES(ProjectileMovementController);

void ProjectileMovementController::Describe(TypeBuilder<ProjectileMovementController>& type)
{
    type.Field("_useGravity", &ProjectileMovementController::_useGravity)
        .Field("_dieOnComplete", &ProjectileMovementController::_dieOnComplete);
}

void ProjectileMovementController::PrepareFlight()
{
    VelocityMover::PrepareFlight();
    Face(TowardsEnd());
}

Async<> ProjectileMovementController::UpdateCycle(CancellationToken token)
{
    while (CanFlyOn() && !HasArrived()) {
        if (_useGravity) {
            Fall();
            // Under gravity it is turned towards the end point, not along its velocity, so the
            // facing does not show the fall.
            Face(TowardsEnd());
        }
        StepTo(NextPosition());
        co_await NextFrame(token);
    }
    Die();
}

} // namespace game
