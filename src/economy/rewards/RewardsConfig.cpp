/*
 * Works out what a level pays from the configured basic reward and the level's extras.
 */
#include "economy/rewards/RewardsConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(RewardsConfig);

void RewardsConfig::Describe(TypeBuilder<RewardsConfig>& type)
{
    type.Field("_levelRewards", &RewardsConfig::_levelRewards).Field("_basicReward", &RewardsConfig::_basicReward);
}

std::shared_ptr<ComplexReward> RewardsConfig::GetLevelReward(int level) const
{
    const Ref<FormulaItemReward> basic = _basicReward;
    // The formula is fixed into a plain amount here; the basic reward must be configured.
    RewardList rewards{Make<ItemReward>(basic->ItemId(), basic->Amount())};
    // A level with two extras pays three rewards, one without an entry just the basic one.
    if (const auto extras = _levelRewards.GetOr(level))
        std::ranges::copy(extras->Rewards(), std::back_inserter(rewards));
    return Make<ComplexReward>(std::move(rewards));
}

} // namespace game
