/*
 * Offers one entry point for rewards: granting goes to the service, and the question of what a
 * level pays goes to the config.
 */
#pragma once

#include "economy/rewards/RewardsConfig.h"
#include "economy/rewards/RewardsService.h"

namespace game {

/// Where the game hands out rewards and learns what a battle pays.
class RewardsManager : public virtual Object {
public:
    void Construct(IRewardsService& rewardsService, std::shared_ptr<RewardsConfig> rewardsConfig);

    Ref<IRewardStatus> GetRewardStatus(Ref<IReward> reward) { return _rewardsService->GetRewardStatus(reward); }
    Async<bool> CanReceive(std::shared_ptr<IReward> reward) { return _rewardsService->CanReceive(reward); }
    Async<bool> TryReceive(std::shared_ptr<IReward> reward) { return _rewardsService->TryReceive(reward); }

    std::shared_ptr<ComplexReward> GetLevelReward(int level) const { return _rewardsConfig->GetLevelReward(level); }
    // Hands out the config's own list for level 0, without the basic reward. Calling SetAmount on
    // an item in it would change the config.
    std::shared_ptr<ComplexReward> GetTutorialReward() const { return _rewardsConfig->TutorialReward(); }

private:
    std::shared_ptr<RewardsConfig> _rewardsConfig;
    // Not owned, and null until Construct; the config above is shared.
    IRewardsService* _rewardsService = nullptr;
};

} // namespace game
