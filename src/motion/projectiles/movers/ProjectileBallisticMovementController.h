#pragma once

#include "motion/projectiles/movers/ProjectileMover.h"

namespace game {

/// Which of the two arcs through a point is flown: the flat one or the lob.
enum class AnglePriority { Low, High };

/// Leaves at its speed, at the angle from which gravity brings it down on its end point.
class ProjectileBallisticMovementController : public VelocityMover {
public:
    static void Describe(TypeBuilder<ProjectileBallisticMovementController>& type);

private:
    Async<> UpdateCycle(CancellationToken token) override;
    /// False when the end point is out of reach.
    bool Launch();

    AnglePriority _anglePriority = AnglePriority::Low;
};

} // namespace game
