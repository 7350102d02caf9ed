#pragma once

#include "motion/projectiles/strikes/AreaStrikeController.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A storm that gathers on its target, strikes everyone under it once and blows over.
class SnowStormProjectileController : public AreaStrikeController {
public:
    static void Describe(TypeBuilder<SnowStormProjectileController>& type);

private:
    void Update() override;
    Async<> Perform(CancellationToken token) override;

    std::vector<Ref<ParticleSystem>> _basicParticleSystem; // each storm takes one of these looks
    bool _isNeedFollow = false;
};

} // namespace game
