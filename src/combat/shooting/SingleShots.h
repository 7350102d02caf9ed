#pragma once

#include "combat/shooting/ShootAttributeHandler.h"

namespace engine {
class Animator;
}

namespace game {

/// One projectile at the target's centre.
class TurretShootAttributeHandler : public Turrets::ShootAttributeHandler {
public:
    static void Describe(TypeBuilder<TurretShootAttributeHandler>& type);

private:
    Async<> Shoot() override;
    virtual void OnLaunched(Ref<Projectile>) {}

    Ref<Animator> _animator; // plays the recoil; optional
};

class FireballShootAttributeHandler : public TurretShootAttributeHandler {};

/// One bolt, which jumps on from its victim if the turret has learned to chain.
class LightingShootAttributeHandler : public TurretShootAttributeHandler {
private:
    void OnLaunched(Ref<Projectile> bolt) override;
};

} // namespace game
