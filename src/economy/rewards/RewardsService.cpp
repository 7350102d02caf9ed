/*
 * Routes a reward to the handler registered for its class. Construct fills the table, and the
 * three calls look the handler up and forward to it; without one, the status is null and both
 * async calls finish with false.
 */
#include "economy/rewards/RewardsService.h"

#include "frame/startup/Installer.h"

namespace game {

class RewardsServiceInstaller : public EntryPointInstaller<RewardsService> {};

REGISTER_TYPES(RewardsService, RewardsServiceInstaller);

void RewardsService::Construct(const std::vector<IRewardHandler*>& rewardHandlers)
{
    // Handlers are passed on by reference, without ownership, and none may be null, as each is
    // dereferenced here.
    for (IRewardHandler* handler : rewardHandlers)
        _rewardHandlers.Add(handler->RewardType(), *handler);
}

Ref<IRewardStatus> RewardsService::GetRewardStatus(Ref<IReward> reward)
{
    IRewardHandler* handler = _rewardHandlers.Find(reward);
    return handler ? handler->GetRewardStatus(reward) : nullptr;
}

Async<bool> RewardsService::CanReceive(std::shared_ptr<IReward> reward)
{
    IRewardHandler* handler = _rewardHandlers.Find(reward);
    return handler ? handler->CanReceive(reward) : Async<bool>::Done(false);
}

Async<bool> RewardsService::TryReceive(std::shared_ptr<IReward> reward)
{
    IRewardHandler* handler = _rewardHandlers.Find(reward);
    return handler ? handler->TryReceive(reward) : Async<bool>::Done(false);
}

} // namespace game
