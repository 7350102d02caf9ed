#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"
#include "engine/math/LayerMask.h"

namespace engine {
class Animator;
}

namespace game {

class FactoriesManager;
class ICombatTarget;
class ItemsManager;
class ProjectilesFactory;
class SpawnPointAttribute;

/// Base of the handlers on a device that launch the projectile named by the device's item.
class DeviceShotHandler : public AttributeHandler {
public:
    void Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager);

protected:
    Ref<ICombatTarget> OwnersTarget() const;
    virtual Ref<Transform> SpawnPoint() const;
    Async<> Launch(Vector3 targetPosition);

private:
    Ref<ProjectilesFactory> _projectilesFactory;
    Ref<ItemsManager> _itemsManager;
};

namespace Gameplay {

/// Fires one round of a gun at its owner's target, and keeps the gun busy for the attack rate.
class ShootAttributeHandler : public DeviceShotHandler {
public:
    static void Describe(TypeBuilder<ShootAttributeHandler>& type);

private:
    void OnDisable() override;
    void HandleAttributeAdding(Tag tag, IAttribute& attribute) override;
    Async<> Shoot();

    Ref<Animator> _animator; // plays the flash and the bang; optional
};

} // namespace Gameplay

/// Throws a grenade or a bottle at the nearest target in range, leaving its owner's target to the owner if it can.
class ThrowableSkillUseHandler : public DeviceShotHandler {
public:
    static void Describe(TypeBuilder<ThrowableSkillUseHandler>& type);

private:
    void HandleAttributeAdding(Tag tag, IAttribute& attribute) override;
    Async<> Throw();
    Ref<ICombatTarget> ChooseTarget() const;
    Ref<Transform> SpawnPoint() const override;

    LayerMask _targetsMask;
    std::shared_ptr<SpawnPointAttribute> _spawnPointAttribute; // the device's when none is given
};

} // namespace game
