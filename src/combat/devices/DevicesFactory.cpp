/*
 * Spawns the device that belongs to an item. The overloads form a chain: an id is resolved to item
 * data, the data to a contract, and the last one loads the asset, seats it and fills its
 * attributes.
 */
#include "combat/devices/DevicesFactory.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/bag/DataAttributes.h"
#include "combat/devices/Device.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "frame/assets/AssetsManager.h"

namespace game {

REGISTER_TYPES(DevicesFactory);

void DevicesFactory::Describe(TypeBuilder<DevicesFactory>& type)
{
    type.Field("_deviceContracts", &DevicesFactory::_deviceContracts);
}

void DevicesFactory::Construct(AssetsManager& assetsManager, ItemsManager& itemsManager)
{
    _assetsManager = &assetsManager;
    _itemsManager = &itemsManager;
}

Async<Ref<Device>> DevicesFactory::SpawnDevice(std::string itemId, Ref<Transform> parent)
{
    co_return co_await SpawnDevice(_itemsManager->GetItemData(itemId), parent);
}

Async<Ref<Device>> DevicesFactory::SpawnDevice(Ref<ItemData> itemData, Ref<Transform> parent)
{
    // An item without a contract ends here, before any asset is requested.
    const Contract contract = _deviceContracts.GetOr(ItemKey(IdOf(*itemData)));
    if (!contract)
        co_return nullptr;
    co_return co_await SpawnDevice(contract, itemData, parent);
}

Async<Ref<Device>> DevicesFactory::SpawnDevice(Contract contract, Ref<ItemData> itemData, Ref<Transform> parent)
{
    _assetsManager->EnqueueContract(contract);
    const Ref<Device> device = co_await _assetsManager->GetAsset<Device>(contract, parent);
    // Clears whatever pose the asset came with, so the device sits exactly on its parent.
    device->GetTransform()->SetLocalPosition(kZero);
    device->GetTransform()->SetLocalRotation(kIdentity);
    CopyDataAttributes(*itemData, *device);
    // Written after the copy, so the id of this item has the last word. Devices that carry no
    // `ItemAttribute` are left without one.
    if (const auto item = device->GetAttribute<ParametersTag, ItemAttribute>())
        item->SetValue(IdOf(*itemData));

    // Even an asset that is ready at once reaches the caller no sooner than the start of a later
    // frame.
    co_await NextFrame(Phase::FrameStart);
    co_return device;
}

void DevicesFactory::ReleaseDevice(Ref<Device> instance)
{
    // Null is accepted, so the result of a spawn that found no device can be handed straight back.
    if (instance)
        instance->Release();
}

} // namespace game
