#pragma once

#include "motion/projectiles/movers/ProjectileMovementController.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// Flies out to where its target stood, then circles the thrower one and a half times and shrinks away.
class ChakramProjectileMovementController : public ProjectileMovementController {
public:
    static void Describe(TypeBuilder<ChakramProjectileMovementController>& type);

private:
    void OnEnable() override;
    Async<> UpdateCycle(CancellationToken token) override;
    Async<> FlyOut(Vector3 goal, CancellationToken token);
    Async<> Circle(Vector3 center, CancellationToken token);

    Ref<TrailRenderer> _trailRenderer;
};

} // namespace game
