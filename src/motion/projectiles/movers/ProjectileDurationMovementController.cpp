/*
 * Places the projectile by the share of its move duration that has passed, and stops early on
 * death or a hit.
 */
#include "motion/projectiles/movers/ProjectileDurationMovementController.h"

namespace game {

REGISTER_TYPES(ProjectileDurationMovementController);

void ProjectileDurationMovementController::Describe(TypeBuilder<ProjectileDurationMovementController>& type)
{
    type.Field("_dieOnComplete", &ProjectileDurationMovementController::_dieOnComplete);
}

Async<> ProjectileDurationMovementController::UpdateCycle(CancellationToken token)
{
    const Vector3 start = Position();
    const float flightTime = MoveDuration();
    Face(Normalized(EndPosition() - start));
    // Publishes the speed that this flight amounts to: 10 units in 2 seconds gives 5. A zero
    // duration would divide by zero, and it skips the loop below too.
    if (flightTime > 0)
        _movementSpeedAttribute->SetValue(Distance(start, EndPosition()) / flightTime);

    for (float elapsed = 0; elapsed < flightTime && !IsStopped();) {
        elapsed += Time::DeltaTime();
        const Vector3 next = Lerp(start, EndPosition(), elapsed / flightTime);
        Face(Normalized(next - Position()));
        MoveTo(next);
        // The last step does not wait, so completion follows in the same frame.
        if (elapsed < flightTime)
            co_await NextFrame(token);
    }
    if (_dieOnComplete)
        Die();
}

} // namespace game
