#pragma once

#include "motion/projectiles/movers/ProjectileMover.h"

namespace game {

/// A thrown blade that chases its target. Without one it flies on to just past the point that it was aimed at.
class SawProjectileMovementController : public VelocityMover {
public:
    static void Describe(TypeBuilder<SawProjectileMovementController>& type);

private:
    void PrepareFlight() override;
    Async<> UpdateCycle(CancellationToken token) override;
    /// False when there is nothing left to fly to.
    bool Steer();
    bool HasOvershot() const;
    void Vanish();

    bool _dieOnComplete = false;
    Vector3 _initialPosition; // aimed at on launch
    Vector3 _initialToTargetDirection;
    Vector3 _toTargetDirection;
};

} // namespace game
