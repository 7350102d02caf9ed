/*
 * Turns an upgrade reward into a request to the upgrade manager, for the reward's key and level at
 * a void price.
 */
#include "economy/rewards/UpgradeRewardHandler.h"

#include "economy/purchases/Prices.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(UpgradeRewardHandler);

Async<bool> UpgradeRewardHandler::TryReceive(std::shared_ptr<IReward> reward)
{
    const auto upgrade = Cast<UpgradeReward>(reward);
    // A reward of another class ends here with false.
    if (!upgrade)
        return Async<bool>::Done(false);
    return _upgradeManager->TryUpgrade(upgrade->GetUpgradeKey().Value(), upgrade->Level(), Make<VoidPrice>());
}

} // namespace game
