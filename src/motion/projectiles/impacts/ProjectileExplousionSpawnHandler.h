#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"
#include "motion/projectiles/Projectile.h"

namespace game {

class FactoriesManager;
class ProjectilesFactory;

/// Leaves another projectile where this one dies: a puddle, a burst of flame.
class ProjectileExplousionSpawnHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
public:
    static void Describe(TypeBuilder<ProjectileExplousionSpawnHandler>& type);
    void Construct(FactoriesManager& factoriesManager);

private:
    void HandleAdded() override;

    Ref<Transform> _projectileContainer;
    ProjectileContract _projectileContract;
    Ref<ProjectilesFactory> _projectilesFactory;
};

} // namespace game
