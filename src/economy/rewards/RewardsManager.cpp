/*
 * Registers the rewards manager with an installer that is given its config and a list of
 * IRewardHandler. Construct stores what the manager forwards to.
 */
#include "economy/rewards/RewardsManager.h"

#include "frame/startup/ListInstaller.h"

namespace game {

class RewardsManagerInstaller
    : public ListInstaller<ConfiguredInstaller<RewardsManager, RewardsConfig, "_rewardsConfig">, IRewardHandler,
                           "_rewardHandlers"> {};

REGISTER_TYPES(RewardsManager, RewardsManagerInstaller);

void RewardsManager::Construct(IRewardsService& rewardsService, std::shared_ptr<RewardsConfig> rewardsConfig)
{
    _rewardsService = &rewardsService;
    _rewardsConfig = std::move(rewardsConfig);
}

} // namespace game
