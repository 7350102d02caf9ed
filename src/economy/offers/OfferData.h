#pragma once

#include "attributes/bag/AttributableAsset.h"
#include "economy/purchases/IPrice.h"
#include "economy/rewards/IReward.h"

namespace game {

enum class OfferType { Consumable, NonConsumable };

/// A shop entry: a reward for a price, any number of times or only once.
class OfferData : public AttributableAsset {
public:
    static void Describe(TypeBuilder<OfferData>& type);

    /// The value of its `UniqueIdAttribute`, which every offer must have.
    const std::string& UniqueId() const;
    OfferType GetOfferType() const { return _type; }
    /// Null for a free offer.
    const std::shared_ptr<IPrice>& Price() const { return _price; }
    const std::shared_ptr<IReward>& Reward() const { return _reward; }

    bool operator==(const OfferData& other) const { return UniqueId() == other.UniqueId(); }

private:
    OfferType _type = OfferType::Consumable;
    std::shared_ptr<IPrice> _price;
    std::shared_ptr<IReward> _reward;
};

} // namespace game
