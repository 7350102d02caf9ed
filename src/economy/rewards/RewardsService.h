#pragma once

#include "economy/HandlerTable.h"
#include "economy/rewards/IReward.h"
#include "engine/async/Async.h"
#include "engine/inject/EntryPoints.h"

namespace game {

/// Grants one class of reward.
class IRewardHandler : public IInitializable {
public:
    virtual const Type& RewardType() const = 0;
    virtual Ref<IRewardStatus> GetRewardStatus(Ref<IReward> reward) = 0;
    virtual Async<bool> CanReceive(std::shared_ptr<IReward> reward) = 0;
    virtual Async<bool> TryReceive(std::shared_ptr<IReward> reward) = 0;
};

/// Unless it says otherwise, a handler's rewards can always be received and have no status.
template <class Reward>
class RewardHandler : public IRewardHandler {
public:
    const Type& RewardType() const override { return TypeOf<Reward>(); }
    void Initialize() override {}
    Ref<IRewardStatus> GetRewardStatus(Ref<IReward>) override { return nullptr; }
    Async<bool> CanReceive(std::shared_ptr<IReward>) override { return Async<bool>::Done(true); }
};

/// Grants rewards. One that no handler serves cannot be received; a null one is an error.
class IRewardsService : public virtual Object {
public:
    virtual Ref<IRewardStatus> GetRewardStatus(Ref<IReward> reward) = 0;
    virtual Async<bool> CanReceive(std::shared_ptr<IReward> reward) = 0;
    virtual Async<bool> TryReceive(std::shared_ptr<IReward> reward) = 0;
};

/// Passes each reward to the handler of its class.
class RewardsService : public IRewardsService {
public:
    void Construct(const std::vector<IRewardHandler*>& rewardHandlers);

    Ref<IRewardStatus> GetRewardStatus(Ref<IReward> reward) override;
    Async<bool> CanReceive(std::shared_ptr<IReward> reward) override;
    Async<bool> TryReceive(std::shared_ptr<IReward> reward) override;

private:
    HandlerTable<IRewardHandler> _rewardHandlers;
};

} // namespace game
