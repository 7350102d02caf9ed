#pragma once

#include "economy/rewards/Rewards.h"
#include "economy/rewards/RewardsService.h"

namespace game {

class UpgradeManager;

/// Raises an upgrade for free. It fails if the upgrade is already that high.
class UpgradeRewardHandler : public RewardHandler<UpgradeReward> {
public:
    void Construct(UpgradeManager& upgradeManager) { _upgradeManager = &upgradeManager; }

    Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

private:
    UpgradeManager* _upgradeManager = nullptr;
};

} // namespace game
