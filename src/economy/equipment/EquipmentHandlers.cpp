/*
 * Turns the item id in a character's equipment slot into visible gear and stats. The base handler
 * watches the slot, resolves the id to item data and calls UpdateEquipment with the last and
 * current items. Garments apply the difference at once, while weapons are spawned asynchronously,
 * so a newer change or disabling has to cancel a pending spawn. Each weapon put in or taken out
 * passes through the virtual SetWeapon, where the melee handler hooks in.
 */
#include "economy/equipment/EquipmentHandlers.h"

#include "attributes/values/Characteristics.h"
#include "attributes/values/ReferenceAttributes.h"
#include "combat/damage/AbstractDamageProvider.h"
#include "combat/devices/Device.h"
#include "combat/devices/DevicesFactory.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "engine/render/MeshRenderer.h"
#include "frame/factories/FactoriesManager.h"

namespace game {

REGISTER_TYPES(EquipmentAttributeHandler, GarmentAttributeHandler, ArmorAttributeHandler, HelmetAttributeHandler,
               WeaponAttributeHandler, MainWeaponHandler, MeleeWeaponHandler);

void EquipmentAttributeHandler::Construct(ItemsManager& itemsManager)
{
    _itemsManager = &itemsManager;
}

void EquipmentAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    _equipmentAttribute = FindSlot();
    _equipmentAttribute->OnChanged.Subscribe(this, &EquipmentAttributeHandler::OnEquipmentAttributeChanged);
    // Called by hand because the event reports later changes only, and the slot may already be
    // filled.
    OnEquipmentAttributeChanged();
}

void EquipmentAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    if (_equipmentAttribute)
        _equipmentAttribute->OnChanged.Unsubscribe(this, &EquipmentAttributeHandler::OnEquipmentAttributeChanged);
}

void EquipmentAttributeHandler::OnEquipmentAttributeChanged()
{
    // The items are kept while disabled. Enabling again with an unchanged slot makes both the
    // same, so a garment's bonus is not added twice.
    _lastItemData = _currentItemData;
    _currentItemData = _itemsManager->GetItemData(_equipmentAttribute->Value());
    UpdateEquipment();
}

void GarmentAttributeHandler::Describe(TypeBuilder<GarmentAttributeHandler>& type)
{
    type.Field("_renderer", &GarmentAttributeHandler::_renderer)
        .Field("_meshFilter", &GarmentAttributeHandler::_meshFilter);
}

template <class Stat>
void GarmentAttributeHandler::ExchangeBonus()
{
    // An empty slot or an item without the stat counts as 0. Going from a garment with 20 health
    // to one with 50 adds 30, and taking the latter off adds -50.
    const auto bonusOf = [](Ref<ItemData> item) { return item ? item->GetValueOr<StaticsTag, Stat>() : 0.0f; };

    // In one step, or a wounded character would die between taking one garment off and putting the next on.
    if (const Ref<Stat> stat = _attributable->GetAttribute<CharacteristicsTag, Stat>())
        stat->IncreaseValue(bonusOf(_currentItemData) - bonusOf(_lastItemData));
}

void GarmentAttributeHandler::UpdateEquipment()
{
    ExchangeBonus<HealthAttribute>();
    ExchangeBonus<DamageAttribute>();
    // Bonuses come first, since emptying the slot must still take the old ones away. The mesh and
    // material then stay as they were.
    if (!_currentItemData)
        return;

    if (const auto mesh = _currentItemData->GetAttribute<StaticsTag, MeshAttribute>())
        _meshFilter->SetSharedMesh(mesh->Value());
    if (const auto material = _currentItemData->GetAttribute<StaticsTag, MaterialAttribute>())
        _renderer->SetSharedMaterial(material->Value());
}

void WeaponAttributeHandler::Describe(TypeBuilder<WeaponAttributeHandler>& type)
{
    type.Field("_weaponContainer", &WeaponAttributeHandler::_weaponContainer);
}

void WeaponAttributeHandler::Construct(FactoriesManager& factoriesManager)
{
    _devicesFactory = factoriesManager.GetFactory<DevicesFactory>();
}

void WeaponAttributeHandler::Activate()
{
    AttributeHandler::Activate();
    _weaponContainer->SetActive(true);
}

void WeaponAttributeHandler::Deactivate()
{
    AttributeHandler::Deactivate();
    _weaponContainer->SetActive(false);
}

void WeaponAttributeHandler::OnDisable()
{
    EquipmentAttributeHandler::OnDisable();
    ReleaseWeapon();
}

void WeaponAttributeHandler::UpdateEquipment()
{
    // The same item needs no new device, unless none is held: OnDisable releases the weapon, so
    // enabling again must spawn it although the item has not changed.
    if (_weaponObject && _currentItemData == _lastItemData)
        return;

    ReleaseWeapon();
    // Restarting cancels the spawn before this one, even when the slot is now empty. If the slot
    // goes from one weapon to another during a load, the first device is handed back on arrival.
    const CancellationToken superseded = _pendingUpdate.Restart(EnabledToken());
    if (_currentItemData)
        SpawnWeapon(superseded).Forget();
}

Async<> WeaponAttributeHandler::SpawnWeapon(CancellationToken superseded)
{
    const Ref<Device> weapon =
        co_await _devicesFactory->SpawnDevice(_currentItemData, _weaponContainer->GetTransform());
    // A late device was never passed to SetWeapon, so it goes straight back to the factory.
    if (superseded.IsCancelled())
        _devicesFactory->ReleaseDevice(weapon);
    else
        SetWeapon(weapon);
}

void WeaponAttributeHandler::ReleaseWeapon()
{
    if (const Ref<Device> weapon = _weaponObject) {
        // Cleared first, so that neither the character's attribute nor the damage providers still
        // point to a device that is back in the factory.
        SetWeapon(nullptr);
        _devicesFactory->ReleaseDevice(weapon);
    }
}

void WeaponAttributeHandler::SetWeapon(Ref<Device> weapon)
{
    _weaponObject = weapon;
    if (_attributable)
        _attributable->GetAttribute<VariablesTag, DeviceAttribute>()->SetValue(weapon);
}

void MeleeWeaponHandler::Describe(TypeBuilder<MeleeWeaponHandler>& type)
{
    type.Field("_damageProviders", &MeleeWeaponHandler::_damageProviders);
}

void MeleeWeaponHandler::SetWeapon(Ref<Device> weapon)
{
    // Runs on release too, with null, which clears the source of each provider.
    MainWeaponHandler::SetWeapon(weapon);
    for (const Ref<AbstractDamageProvider>& provider : _damageProviders) {
        if (provider)
            provider->SetDamageSource(weapon);
    }
}

} // namespace game
