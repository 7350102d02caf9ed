#pragma once

#include "motion/projectiles/movers/TimedMover.h"

namespace game {

/// Lobs a projectile along an arc of a fixed height. It dies on landing and on a hit.
class ArcMover : public TimedMover {
public:
    static void Describe(TypeBuilder<ArcMover>& type);

    static float GetVerticalPosition(float startY, float endY, float peakHeight, float progress);

protected:
    /// The progress passes 1 on the last step.
    virtual void Step(float progress) = 0;

    Vector3 PointOnArc(Vector3 end, float progress) const;

private:
    Async<> UpdateCycle(CancellationToken token) override;
    float TimeToTarget() const;

    float _height = 0;
    bool _takeTimeFromAttribute = false; // otherwise the speed over the ground sets the time
};

/// Lands on the point that it was aimed at.
class ProjectileArcMovementController : public ArcMover {
    void Step(float progress) override;
};

/// Lands on its target, or where that died. Its detector, which has an object of its own, is off on the way up.
class ProjectileArcAutoAimMovementController : public ArcMover {
public:
    static void Describe(TypeBuilder<ProjectileArcAutoAimMovementController>& type);

private:
    void OnDisable() override;
    void PrepareFlight() override;
    void Step(float progress) override;
    void TrackTarget();
    void TurnTowards(Vector3 direction);

    bool _rotateX = false; // pitches towards the aim point
    bool _rotateZ = false;
    Ref<ICombatTarget> _target;
    Vector3 _aimPoint;
};

} // namespace game
