#pragma once

#include "motion/projectiles/movers/ProjectileMover.h"

namespace game {

/// Flies straight at a constant speed, or bent by gravity. It follows no target.
class ProjectileMovementController : public VelocityMover {
public:
    static void Describe(TypeBuilder<ProjectileMovementController>& type);

protected:
    void PrepareFlight() override;
    Async<> UpdateCycle(CancellationToken token) override;

private:
    Vector3 TowardsEnd() const { return Normalized(EndPosition() - Position()); }
    bool HasArrived() const { return _dieOnComplete && Dot(TowardsEnd(), Normalized(Velocity())) <= 0; }

    bool _useGravity = false;
    bool _dieOnComplete = false; // on reaching or passing its end point
};

} // namespace game
