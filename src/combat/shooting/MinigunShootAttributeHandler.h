#pragma once

#include "combat/shooting/ShootAttributeHandler.h"

namespace engine {
class Animator;
}

namespace game {

class BurstAttackRateAttribute;
class ShotsPerBurstAttribute;
class VFXFactory;

/// A burst of bullets, then one attack rate of rest. The burst is cut short when the targets run out.
class MinigunShootAttributeHandler : public Turrets::ShootAttributeHandler {
public:
    static void Describe(TypeBuilder<MinigunShootAttributeHandler>& type);
    void Construct(FactoriesManager& factoriesManager);

private:
    void Awake() override;
    Async<> Shoot() override;
    Async<Ref<Projectile>> FireBullet();

    Ref<Animator> _animator;
    bool _fixedY = false; // bullets fly level
    bool _spawnShotParticle = false;
    std::string _vfxShotId;
    float _particleScale = 1;

    Ref<ShotsPerBurstAttribute> _shotsPerBurstAttribute;
    Ref<BurstAttackRateAttribute> _burstAttackRateAttribute;
    Ref<VFXFactory> _vfxFactory;
};

} // namespace game
