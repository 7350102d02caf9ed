#pragma once

#include "economy/cases/CaseData.h"
#include "economy/rewards/Rewards.h"
#include "engine/core/OrderedMap.h"

namespace game {

/// The cases that can be bought, and what the case of each level on the road holds.
class CasesConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<CasesConfig>& type);

    const std::vector<std::shared_ptr<CaseData>>& CaseDatas() const { return _caseDatas; }
    const OrderedMap<int, RewardList>& CasesRewards() const { return _casesRewards; }
    /// For the levels that have no rewards of their own.
    const RewardList& CasesRewardsPlug() const { return _casesRewardsPlug; }

private:
    std::vector<std::shared_ptr<CaseData>> _caseDatas;
    OrderedMap<int, RewardList> _casesRewards;
    RewardList _casesRewardsPlug;
};

} // namespace game
