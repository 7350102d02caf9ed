/*
 * Declares the factory that turns a reward or an item into a drop in the scene. The public spawn
 * methods return an Async that gives the instance, or null if there is none, and a caller hands
 * the instance back through ReleaseUnit. The contracts are configured data, while the two managers
 * arrive through Construct.
 */
#pragma once

#include "economy/items/ItemKey.h"
#include "economy/pickups/ItemInstance.h"
#include "frame/assets/AssetContracts.h"
#include "frame/factories/FactoriesConfig.h"

namespace game {

class AssetsManager;
class IReward;
class ItemData;
class ItemsManager;

/// Spawns drops: collectable ones that hold a reward, and decorative ones that only show an item.
class LootFactory : public AbstractFactoryConfig {
public:
    using Drop = Async<Ref<ItemInstance>>;

    static void Describe(TypeBuilder<LootFactory>& type);
    void Construct(ItemsManager& itemsManager, AssetsManager& assetsManager);

    Drop SpawnLoot(std::string id, int amount, Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr);
    Drop SpawnLoot(std::shared_ptr<IReward> reward, Vector3 position, Quaternion rotation,
                   Ref<Transform> parent = nullptr);

    // Uses the position and rotation of the parent, which is why the parent has no default here.
    Drop SpawnDecorativeLoot(Ref<ItemData> data, Ref<Transform> parent);
    Drop SpawnDecorativeLoot(const std::string& id, Vector3 position, Quaternion rotation,
                             Ref<Transform> parent = nullptr);
    Drop SpawnDecorativeLoot(Ref<ItemData> data, Vector3 position, Quaternion rotation,
                             Ref<Transform> parent = nullptr);

    // Accepts null, so the result of a failed spawn can be passed in unchecked.
    void ReleaseUnit(Ref<ItemInstance> instance);

private:
    using VisualContract = std::shared_ptr<AddressableInstantiateContract<AttributableSceneInstance>>;
    using DropContract = std::shared_ptr<AddressableInstantiateContract<ItemInstance>>;

    VisualContract VisualOf(const std::string& itemId) const;
    // Requests the bare drop, without pose, reward or visual. The spawn methods add those.
    Drop TakeDrop(DropContract drop, VisualContract visual, Ref<Transform> parent);
    // The instance may be released while this waits; the visual is then released as well, not
    // attached.
    Async<> AttachVisual(Ref<ItemInstance> instance, VisualContract contract);

    // Visuals by item. An item that is not listed uses the default below.
    OrderedMap<ItemKey, VisualContract> _itemObjectsContracts;
    // Also stands in for rewards that are not a single item.
    VisualContract _defaultItemObjectContract;
    DropContract _collectableItemInstanceContract;
    DropContract _decorativeItemInstanceContract;
    // Not owned. Both managers are null until Construct and must outlive the factory.
    ItemsManager* _itemsManager = nullptr;
    AssetsManager* _assetsManager = nullptr;
};

} // namespace game
