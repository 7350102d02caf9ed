/*
 * Solves for a launch velocity that lands on the end point, then integrates gravity frame by frame
 * until the projectile dies or has flown its longest path. Launch replaces the velocity that
 * PrepareFlight set.
 */
#include "motion/projectiles/movers/ProjectileBallisticMovementController.h"

#include "motion/projectiles/movers/BallisticTrajectory.h"

namespace game {

REGISTER_TYPES(ProjectileBallisticMovementController);

void ProjectileBallisticMovementController::Describe(TypeBuilder<ProjectileBallisticMovementController>& type)
{
    type.Field("_anglePriority", &ProjectileBallisticMovementController::_anglePriority);
}

Async<> ProjectileBallisticMovementController::UpdateCycle(CancellationToken token)
{
    if (!Launch()) {
        Log::Error("Unable launch projectile with specified characteristics.");
        Die();
    }
    while (CanFlyOn()) {
        Fall();
        StepTo(NextPosition());
        Face(Velocity());
        co_await NextFrame(token);
    }
    Die();
}

bool ProjectileBallisticMovementController::Launch()
{
    // The solver wants gravity as a positive size, hence the minus sign.
    const auto arcs = BallisticTrajectory::SolveBallisticArc(StartPosition(), Speed(), EndPosition(), -kGravity.y);
    if (arcs.count == 0)
        return false;
    // With a single arc, count - 1 is 0, so both priorities pick the same one.
    SetVelocity(arcs.velocities[_anglePriority == AnglePriority::High ? arcs.count - 1 : 0]);
    return true;
}

} // namespace game
