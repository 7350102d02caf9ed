#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"
#include "engine/math/LayerMask.h"

namespace game {

class AbstractDamageProvider;
class FactoriesManager;
class VFXFactory;

/// Turns its owner's death into a blast that hurts everything within the explosion radius.
class ExplosionHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
public:
    static void Describe(TypeBuilder<ExplosionHandler>& type);
    void Construct(FactoriesManager& factoriesManager);

private:
    void HandleAdded() override;

    LayerMask _damageLayers;
    Ref<AbstractDamageProvider> _damageProvider;
    std::string _explosionVfx = "Explosion";
    Ref<VFXFactory> _vfxFactory;
};

} // namespace game
