#pragma once

#include "economy/rewards/Rewards.h"
#include "engine/core/OrderedMap.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

/// What battles pay: a basic reward for every level, and extras by level number.
class RewardsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<RewardsConfig>& type);

    /// A new list: the basic reward as it stands now, then the level's own.
    std::shared_ptr<ComplexReward> GetLevelReward(int level) const;
    std::shared_ptr<ComplexReward> TutorialReward() const { return _levelRewards.at(0); }

private:
    OrderedMap<int, std::shared_ptr<ComplexReward>> _levelRewards;
    std::shared_ptr<FormulaItemReward> _basicReward;
};

} // namespace game
