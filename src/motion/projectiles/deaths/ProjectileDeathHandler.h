#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"

namespace game {

class Projectile;

/// Returns a dead projectile to its pool a frame later, and sees that its next life starts alive.
class ProjectileDeathHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleAdded() override { ReleaseProjectile().Forget(); }

    /// Does nothing if this life has ended by then: the pool may have handed the projectile out again.
    Async<> ReleaseProjectile();

    Ref<Projectile> _projectile;
};

} // namespace game
