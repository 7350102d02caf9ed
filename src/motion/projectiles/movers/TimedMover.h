#pragma once

#include "motion/projectiles/movers/ProjectileMover.h"

namespace game {

class ProjectileCollisionDetector;

/// A mover that is placed by how much of its flight time has passed, and that a hit stops.
class TimedMover : public ProjectileMover {
public:
    static void Describe(TypeBuilder<TimedMover>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

    float MoveDuration() const;
    bool IsStopped() const { return IsDead() || _isCollided; }

    Ref<ProjectileCollisionDetector> _collisionDetector; // optional

private:
    void HandleCollision() { _isCollided = true; }

    bool _isCollided = false;
};

} // namespace game
