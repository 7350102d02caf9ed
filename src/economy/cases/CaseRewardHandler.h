#pragma once

#include "economy/rewards/Rewards.h"
#include "economy/rewards/RewardsService.h"

namespace game {

class CasesManager;

/// A case that was opened and what it dropped. It never changes, so whoever shows it may share it.
class CaseRewardStatus : public IRewardStatus, public virtual IData {
public:
    explicit CaseRewardStatus(std::string caseId = {}, RewardList rewards = {})
        : _caseId(std::move(caseId)), _rewards(std::move(rewards))
    {}

    const std::string& CaseId() const { return _caseId; }
    const RewardList& Rewards() const { return _rewards; }

private:
    std::string _caseId;
    RewardList _rewards;
};

/// Opens a case on receipt.
class CaseRewardHandler : public RewardHandler<CaseReward> {
public:
    void Construct(CasesManager& casesManager) { _casesManager = &casesManager; }

    /// Of the case opened last, whichever reward is asked about.
    Ref<IRewardStatus> GetRewardStatus(Ref<IReward>) override { return _lastStatus; }
    Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

private:
    CasesManager* _casesManager = nullptr;
    std::shared_ptr<CaseRewardStatus> _lastStatus = Make<CaseRewardStatus>();
};

} // namespace game
