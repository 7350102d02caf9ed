/*
 * Grants rewards by class: items go to the inventory, tokens to the tokens manager, and lists back
 * through RewardsManager, part by part. Lists can therefore nest.
 */
#include "economy/rewards/RewardHandlers.h"

#include "economy/inventories/InventoriesManager.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/tokens/TokensManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

// Returns a copy, which stays alive in the coroutine while a part is awaited. A list that directly
// contains itself is left out of its own parts, as it would otherwise be granted without end.
RewardList PartsOf(const std::shared_ptr<IReward>& reward)
{
    const auto complex = Cast<ComplexReward>(reward);
    RewardList parts = complex ? complex->Rewards() : RewardList();
    std::erase(parts, reward);
    return parts;
}

} // namespace

REGISTER_TYPES(ItemRewardHandler, ComplexRewardHandler, TokenRewardHandler);

Async<bool> ItemRewardHandler::TryReceive(std::shared_ptr<IReward> reward)
{
    const auto item = Cast<ItemReward>(reward);
    if (item)
        _inventoriesManager->AddItem(item->ItemId(), item->Amount());
    co_return item != nullptr;
}

Async<bool> ComplexRewardHandler::CanReceive(std::shared_ptr<IReward> reward)
{
    // Stops at the first part that is refused. An empty list can be received.
    for (const auto& part : PartsOf(reward)) {
        if (!co_await _rewardsManager->CanReceive(part))
            co_return false;
    }
    co_return true;
}

Async<bool> ComplexRewardHandler::TryReceive(std::shared_ptr<IReward> reward)
{
    for (const auto& part : PartsOf(reward))
        _rewardsManager->TryReceive(part).Forget();
    // True says only that the reward was a list, not that its parts were received.
    co_return Is<ComplexReward>(reward);
}

Async<bool> TokenRewardHandler::TryReceive(std::shared_ptr<IReward> reward)
{
    const auto token = Cast<TokenReward>(reward);
    if (token)
        _tokensManager->RegisterToken(token->TokenId(), 1);
    co_return token != nullptr;
}

} // namespace game
