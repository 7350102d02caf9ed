/*
 * Spawns drops and fits each with the visual of its item. Both coroutine paths run alike: pick a
 * visual, take the drop through TakeDrop, place it, write its reward or item id, then wait in
 * AttachVisual. The other overloads only convert their arguments and pass them on. A spawn yields
 * null when the drop itself could not be had, while a missing visual still yields the drop.
 * Construct must run before any spawn, since the managers are used unchecked.
 */
#include "economy/pickups/LootFactory.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/values/ReferenceAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemsManager.h"
#include "economy/rewards/RewardAttribute.h"
#include "economy/rewards/Rewards.h"
#include "engine/Core.h"
#include "frame/assets/AssetsManager.h"

namespace game {
namespace {

// Writes the value only if the instance has the attribute under VariablesTag. A drop without it is
// left as it is, and the value is discarded without an error.
template <class Attribute>
void SetIfPresent(const ItemInstance& instance, typename Attribute::ValueType value)
{
    if (const Ref<Attribute> attribute = instance.GetAttribute<VariablesTag, Attribute>())
        attribute->SetValue(std::move(value));
}

} // namespace

REGISTER_TYPES(LootFactory);

void LootFactory::Describe(TypeBuilder<LootFactory>& type)
{
    type.Field("_itemObjectsContracts", &LootFactory::_itemObjectsContracts)
        .Field("_defaultItemObjectContract", &LootFactory::_defaultItemObjectContract)
        .Field("_collectableItemInstanceContract", &LootFactory::_collectableItemInstanceContract)
        .Field("_decorativeItemInstanceContract", &LootFactory::_decorativeItemInstanceContract);
}

void LootFactory::Construct(ItemsManager& itemsManager, AssetsManager& assetsManager)
{
    _itemsManager = &itemsManager;
    _assetsManager = &assetsManager;
}

LootFactory::Drop LootFactory::SpawnLoot(std::string id, int amount, Vector3 position, Quaternion rotation,
                                         Ref<Transform> parent)
{
    // An id with an amount is shorthand for an item reward: "coin" and 5 become one ItemReward of
    // 5 coins, which then takes the path of every other reward.
    return SpawnLoot(Make<ItemReward>(std::move(id), amount), position, rotation, parent);
}

LootFactory::Drop LootFactory::SpawnLoot(std::shared_ptr<IReward> reward, Vector3 position, Quaternion rotation,
                                         Ref<Transform> parent)
{
    const auto item = Cast<ItemReward>(reward);
    // Only an ItemReward has an item id to look up. Every other class of reward, a ComplexReward
    // or TokenReward for instance, shows the default visual.
    const VisualContract visual = item ? VisualOf(item->ItemId()) : _defaultItemObjectContract;
    const Ref<ItemInstance> instance = co_await TakeDrop(_collectableItemInstanceContract, visual, parent);
    if (!instance)
        co_return nullptr;

    // The drop gets its place and its reward before the wait for the visual, so it is already
    // complete as a pickup while the visual is still on its way.
    instance->GetTransform()->SetPositionAndRotation(position, rotation);
    // The drop shares the reward object with the caller; it does not get a copy.
    SetIfPresent<RewardAttribute>(*instance, reward);
    co_await AttachVisual(instance, visual);
    co_return instance;
}

LootFactory::Drop LootFactory::SpawnDecorativeLoot(Ref<ItemData> data, Ref<Transform> parent)
{
    // Takes the pose from the parent, so unlike in the other overloads the parent must not be
    // null.
    return SpawnDecorativeLoot(data, parent->Position(), parent->Rotation(), parent);
}

LootFactory::Drop LootFactory::SpawnDecorativeLoot(const std::string& id, Vector3 position, Quaternion rotation,
                                                   Ref<Transform> parent)
{
    return SpawnDecorativeLoot(_itemsManager->GetItemData(id), position, rotation, parent);
}

LootFactory::Drop LootFactory::SpawnDecorativeLoot(Ref<ItemData> data, Vector3 position, Quaternion rotation,
                                                   Ref<Transform> parent)
{
    // The data is dereferenced here, so it must not be null. Its id serves twice: to choose the
    // visual and to tell the drop which item it shows.
    const std::string id = IdOf(*data);
    const VisualContract visual = VisualOf(id);
    const Ref<ItemInstance> instance = co_await TakeDrop(_decorativeItemInstanceContract, visual, parent);
    if (!instance)
        co_return nullptr;

    instance->GetTransform()->SetPositionAndRotation(position, rotation);
    // A decorative drop is given just the item id. No reward is written to it on this path.
    SetIfPresent<ItemAttribute>(*instance, id);
    co_await AttachVisual(instance, visual);
    co_return instance;
}

void LootFactory::ReleaseUnit(Ref<ItemInstance> instance)
{
    if (instance)
        instance->Release();
}

LootFactory::VisualContract LootFactory::VisualOf(const std::string& itemId) const
{
    // An item without an entry of its own falls back to the default contract, so a new item can be
    // spawned before it is given a visual.
    return _itemObjectsContracts.GetOr(ItemKey(itemId), _defaultItemObjectContract);
}

LootFactory::Drop LootFactory::TakeDrop(DropContract drop, VisualContract visual, Ref<Transform> parent)
{
    // Both contracts are queued before the drop is requested, the visual first, though
    // AttachVisual asks for the visual only once the drop has arrived.
    _assetsManager->EnqueueContract(visual);
    _assetsManager->EnqueueContract(drop);
    return _assetsManager->GetAsset<ItemInstance>(drop, parent);
}

Async<> LootFactory::AttachVisual(Ref<ItemInstance> instance, VisualContract contract)
{
    // The spawn point is read without a check: the asset of every drop must carry a
    // SpawnPointAttribute under ParametersTag.
    const Ref<Transform> spawnPoint = instance->GetAttribute<ParametersTag, SpawnPointAttribute>()->Value();
    if (const auto visual = co_await _assetsManager->GetAsset<AttributableSceneInstance>(contract, spawnPoint)) {
        // The zero local pose puts the visual exactly on the spawn point, whatever offset it came
        // with.
        visual->GetTransform()->SetLocalPosition(kZero);
        visual->GetTransform()->SetLocalRotation(kIdentity);
        // The first of its kind has to be loaded, and the drop may be gone by then.
        if (instance && instance->GetGameObject()->IsActiveSelf())
            SetIfPresent<SceneObjectInstanceAttribute>(*instance, visual);
        else
            visual->Release();
    }
    // Runs on every path, even when no visual came, so a spawn that got its drop never completes
    // before the start of a later frame.
    co_await NextFrame(Phase::FrameStart);
}

} // namespace game
