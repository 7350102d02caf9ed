#pragma once

#include "motion/projectiles/movers/ProjectileMovementController.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ProjectileCollisionDetector;

/// A hurled spear that levels out at its first collision and ploughs on.
class TitanSpearProjectileMovementController : public ProjectileMovementController {
public:
    static void Describe(TypeBuilder<TitanSpearProjectileMovementController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> UpdateCycle(CancellationToken token) override;
    void OnCollisionDetectedHandler();

    Ref<ProjectileCollisionDetector> _projectileCollisionDetector;
    Ref<ParticleSystem> _collisionParticleSystem;
    bool _isCollisionDetected = false;
};

} // namespace game
