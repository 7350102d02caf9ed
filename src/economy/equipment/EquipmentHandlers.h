#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "economy/equipment/EquipmentAttributes.h"

namespace engine {
class MeshFilter;
class Renderer;
} // namespace engine

namespace game {

class AbstractDamageProvider;
class Device;
class DevicesFactory;
class FactoriesManager;
class ItemData;
class ItemsManager;

/// Base of the handlers that watch one equipment slot of a character and apply the item in it.
class EquipmentAttributeHandler : public AttributeHandler {
public:
    void Construct(ItemsManager& itemsManager);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual Ref<EquipmentAttribute> FindSlot() const = 0;
    /// Applies the change from the last item to the current one.
    virtual void UpdateEquipment() = 0;

    // Null for an empty slot.
    Ref<ItemData> _lastItemData;
    Ref<ItemData> _currentItemData;

private:
    void OnEquipmentAttributeChanged();

    Ref<ItemsManager> _itemsManager;
    Ref<EquipmentAttribute> _equipmentAttribute;
};

/// Binds a kind of handler to its slot.
template <class Handler, class Slot>
class SlotHandler : public Handler {
private:
    Ref<EquipmentAttribute> FindSlot() const override
    {
        return this->_attributable->template GetAttribute<EquipmentsTag, Slot>();
    }
};

/// Shows a worn item, and adds its health and damage to the character's.
class GarmentAttributeHandler : public EquipmentAttributeHandler {
public:
    static void Describe(TypeBuilder<GarmentAttributeHandler>& type);

private:
    void UpdateEquipment() override;
    template <class Stat>
    void ExchangeBonus();

    Ref<Renderer> _renderer;
    Ref<MeshFilter> _meshFilter;
};

class ArmorAttributeHandler : public SlotHandler<GarmentAttributeHandler, ArmorAttribute> {};
class HelmetAttributeHandler : public SlotHandler<GarmentAttributeHandler, HelmetAttribute> {};

/// Puts the device of the equipped weapon into the character's hands.
class WeaponAttributeHandler : public EquipmentAttributeHandler {
public:
    static void Describe(TypeBuilder<WeaponAttributeHandler>& type);
    void Construct(FactoriesManager& factoriesManager);

    void Activate() override;
    void Deactivate() override;

protected:
    virtual void SetWeapon(Ref<Device> weapon);

private:
    void OnDisable() override;
    void UpdateEquipment() override;
    Async<> SpawnWeapon(CancellationToken superseded);
    void ReleaseWeapon();

    Ref<GameObject> _weaponContainer;
    Ref<DevicesFactory> _devicesFactory;
    Ref<Device> _weaponObject;
    CancellationSource _pendingUpdate;
};

class MainWeaponHandler : public SlotHandler<WeaponAttributeHandler, MainWeaponAttribute> {};

/// Also makes the weapon the source of the character's melee hits.
class MeleeWeaponHandler : public MainWeaponHandler {
public:
    static void Describe(TypeBuilder<MeleeWeaponHandler>& type);

private:
    void SetWeapon(Ref<Device> weapon) override;

    std::vector<Ref<AbstractDamageProvider>> _damageProviders;
};

} // namespace game
