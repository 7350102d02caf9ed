/*
 * Runs a drop that credits itself: Live starts Credit, waits out the lifetime and releases the
 * drop, while Credit adds the item to the inventories along with a point near the drop.
 */
#include "economy/pickups/ItemInstanceSpawnController.h"

#include "economy/inventories/InventoriesManager.h"
#include "economy/pickups/ItemInstance.h"
#include "economy/rewards/RewardAttribute.h"
#include "economy/rewards/Rewards.h"
#include "engine/Core.h"
#include "engine/math/Random.h"

namespace game {
namespace {

constexpr float kCreditDelay = 0.25f;

Vector3 RandomPointAround(Vector3 position)
{
    const float angle = Random::Range(0.0f, 360.0f) * kDegToRad;
    const Vector3 direction = Normalized(Vector3(std::cos(angle), position.y, std::sin(angle)));
    // The direction has length 1, so the point lies 0.5 to 1 units from the position.
    return position + direction * Random::Range(0.5f, 1.0f);
}

} // namespace

REGISTER_TYPES(ItemInstanceSpawnController);

void ItemInstanceSpawnController::Describe(TypeBuilder<ItemInstanceSpawnController>& type)
{
    type.Field("_itemInstance", &ItemInstanceSpawnController::_itemInstance)
        .Field("_lifeTime", &ItemInstanceSpawnController::_lifeTime);
}

Async<> ItemInstanceSpawnController::Live()
{
    co_await NextFrame(EnabledToken());
    // Not awaited, so both delays run side by side: with a _lifeTime of 1 the credit comes after
    // 0.25 seconds and the release after 1.
    Credit().Forget();
    co_await Delay(_lifeTime, EnabledToken());
    _itemInstance->Release();
}

Async<> ItemInstanceSpawnController::Credit()
{
    co_await Delay(kCreditDelay, EnabledToken());
    const Vector3 origin = RandomPointAround(GetTransform()->Position());
    // Only an ItemReward is credited; another kind, or none, adds nothing.
    if (const auto reward = Cast<ItemReward>(_itemInstance->GetValueOr<VariablesTag, RewardAttribute>()))
        _inventoriesManager->AddItemPosition(reward->ItemId(), reward->Amount(), origin, true);
}

} // namespace game
