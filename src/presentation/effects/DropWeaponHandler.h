#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"

namespace game {

class FactoriesManager;
class ItemsManager;
class LootFactory;

/// Sends a dead unit's weapon tumbling away from its killer. Nobody can pick it up.
class DropWeaponHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
public:
    static void Describe(TypeBuilder<DropWeaponHandler>& type);
    void Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager);

private:
    void HandleAdded() override { DropWeapon().Forget(); }
    Async<> DropWeapon();
    Vector3 PushOrigin() const;

    Ref<Transform> _transform;
    Ref<Transform> _spawnPoint;
    float _force = 0;  // units per second
    float _torque = 0; // radians per second, at most
    ItemsManager* _itemsManager = nullptr;
    Ref<LootFactory> _lootFactory;
};

} // namespace game
