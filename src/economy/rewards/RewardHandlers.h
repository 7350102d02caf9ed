#pragma once

#include "economy/rewards/Rewards.h"
#include "economy/rewards/RewardsService.h"

namespace game {

class InventoriesManager;
class RewardsManager;
class TokensManager;

/// Puts items into the default inventory.
class ItemRewardHandler : public RewardHandler<ItemReward> {
public:
    void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

    Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

private:
    InventoriesManager* _inventoriesManager = nullptr;
};

/// Grants a list part by part. It neither waits for a part nor minds one that fails.
class ComplexRewardHandler : public RewardHandler<ComplexReward> {
public:
    void Construct(RewardsManager& rewardsManager) { _rewardsManager = &rewardsManager; }

    Async<bool> CanReceive(std::shared_ptr<IReward> reward) override;
    Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

private:
    RewardsManager* _rewardsManager = nullptr;
};

/// Registers one token.
class TokenRewardHandler : public RewardHandler<TokenReward> {
public:
    void Construct(TokensManager& tokensManager) { _tokensManager = &tokensManager; }

    Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

private:
    TokensManager* _tokensManager = nullptr;
};

} // namespace game
