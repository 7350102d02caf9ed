#pragma once

#include "attributes/values/AbstractValueAttribute.h"
#include "economy/rewards/IReward.h"

namespace game {

/// What an enemy drops, a pickup holds or a task pays.
class RewardAttribute : public AbstractValueAttribute<std::shared_ptr<IReward>, Updates::OnChange> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;

    /// Unlike `SetValue`, it also announces the reward already held.
    void SetInstance(const IAttribute& other) override;

protected:
    const Type* IdentityClass() const override { return nullptr; }
};

} // namespace game
