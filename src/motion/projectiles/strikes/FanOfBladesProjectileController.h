#pragma once

#include "motion/projectiles/strikes/AreaStrikeController.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Strikes everyone in a cone in front of it, after a short wind-up.
class FanOfBladesProjectileController : public AreaStrikeController {
public:
    static void Describe(TypeBuilder<FanOfBladesProjectileController>& type);

private:
    Async<> Perform(CancellationToken token) override;
    bool Reaches(const IDamageReceiver& receiver) const override;

    Ref<ParticleSystem> _basicParticleSystem;
};

} // namespace game
