#pragma once

#include "economy/items/ItemKey.h"
#include "frame/assets/AssetContracts.h"
#include "frame/factories/FactoriesConfig.h"

namespace game {

class AssetsManager;
class Device;
class ItemData;
class ItemsManager;

/// Turns an item into the device that a unit can hold: seated at its parent and loaded with the item's attributes.
class DevicesFactory : public AbstractFactoryConfig {
public:
    using Contract = std::shared_ptr<AddressableInstantiateContract<Device>>;

    static void Describe(TypeBuilder<DevicesFactory>& type);
    void Construct(AssetsManager& assetsManager, ItemsManager& itemsManager);

    /// These two give null at once for an item that has no device.
    Async<Ref<Device>> SpawnDevice(std::string itemId, Ref<Transform> parent);
    Async<Ref<Device>> SpawnDevice(Ref<ItemData> itemData, Ref<Transform> parent);
    Async<Ref<Device>> SpawnDevice(Contract contract, Ref<ItemData> itemData, Ref<Transform> parent);
    void ReleaseDevice(Ref<Device> instance);

private:
    OrderedMap<ItemKey, Contract> _deviceContracts;
    Ref<AssetsManager> _assetsManager;
    Ref<ItemsManager> _itemsManager;
};

} // namespace game
