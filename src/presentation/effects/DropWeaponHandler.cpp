/*
 * On a unit's death, spawns a decorative copy of its main weapon and throws it away from the last
 * attacker. The attributes supply both the weapon and the attacker. Spawning is asynchronous, so
 * the push direction is worked out only once the loot exists.
 */
#include "presentation/effects/DropWeaponHandler.h"

#include "combat/hits/AttackData.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "economy/equipment/EquipmentAttributes.h"
#include "economy/items/ItemsManager.h"
#include "economy/pickups/LootFactory.h"
#include "engine/physics/Rigidbody.h"
#include "frame/factories/FactoriesManager.h"

namespace game {

REGISTER_TYPES(DropWeaponHandler);

void DropWeaponHandler::Describe(TypeBuilder<DropWeaponHandler>& type)
{
    type.Field("_transform", &DropWeaponHandler::_transform)
        .Field("_spawnPoint", &DropWeaponHandler::_spawnPoint)
        .Field("_force", &DropWeaponHandler::_force)
        .Field("_torque", &DropWeaponHandler::_torque);
}

void DropWeaponHandler::Construct(FactoriesManager& factoriesManager, ItemsManager& itemsManager)
{
    _lootFactory = factoriesManager.GetFactory<LootFactory>();
    _itemsManager = &itemsManager;
}

Async<> DropWeaponHandler::DropWeapon()
{
    const Ref<ItemData> weapon =
        _itemsManager->GetItemData(_attributable->GetValueOr<EquipmentsTag, MainWeaponAttribute>());
    // An unarmed unit drops nothing.
    if (!weapon)
        co_return;
    const Ref<ItemInstance> loot =
        co_await _lootFactory->SpawnDecorativeLoot(weapon, _spawnPoint->Position(), _spawnPoint->Rotation());
    // The spawn may yield nothing, or an item without a body; neither can be thrown.
    const Ref<Rigidbody> body = loot ? loot->GetComponent<Rigidbody>() : nullptr;
    if (!body)
        co_return;
    // Drawn anew for each axis: a torque of 10 gives 2 to 10 on each, so the weapon always
    // tumbles.
    const auto spin = [this] { return Random::Range(0.2f, 1.0f) * _torque; };
    // Normalizing makes the speed independent of the attacker's distance. From an attacker at the
    // origin to a weapon at (3, 0, 4), force 5 gives (3, 0, 4).
    body->AddVelocity(Normalized(_transform->Position() - PushOrigin()) * _force);
    body->AddAngularVelocity({spin(), spin(), spin()});
}

Vector3 DropWeaponHandler::PushOrigin() const
{
    const auto hit = _attributable->GetValueOr<VariablesTag, LastAttackAttribute>();
    const Ref<CombatTarget> attacker = hit ? hit->GetValueOr<DynamicsTag, AttackerAttribute>() : nullptr;
    // With no known attacker, a point one step along the world's forward axis stands in, which
    // sends the weapon backwards.
    return attacker ? attacker->Position() : GetTransform()->Position() + kForward;
}

} // namespace game
