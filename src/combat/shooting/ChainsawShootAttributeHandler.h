#pragma once

#include "combat/shooting/ShootAttributeHandler.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

class TurretRotator;

/// Runs a saw for a while, with the turret held still, then rests. The saw's own damage provider does the cutting.
class ChainsawShootAttributeHandler : public Turrets::ShootAttributeHandler {
public:
    static void Describe(TypeBuilder<ChainsawShootAttributeHandler>& type);

private:
    Async<> Shoot() override;
    void StartSaw();
    void StopSaw();

    Ref<Animator> _animator;
    Ref<TurretRotator> _turretRotator;
    std::vector<Ref<ParticleSystem>> _particles;
    float _animationDelay = 0; // seconds that the saw takes to draw back
};

} // namespace game
