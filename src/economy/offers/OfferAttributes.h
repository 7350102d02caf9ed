#pragma once

#include "attributes/values/ValueAttributes.h"
#include "economy/offers/OfferData.h"

namespace game {

/// Whether the offer of a saved record has been taken.
class ExecutionAttribute : public BoolAttribute {
public:
    using BoolAttribute::BoolAttribute;

    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<BoolAttribute>(); }
};

/// The offer that the shop shows in this one's place while it cannot be taken.
class AlternativeOfferAttribute : public AbstractValueAttribute<std::shared_ptr<OfferData>, Updates::OnChange> {};

/// Its class picks the view that the shop builds for the offer.
class OfferTypeAttribute : public IAttribute {
protected:
    OfferTypeAttribute() = default;
};

class NoAdsPackTypeAttribute : public OfferTypeAttribute {};
class PremiumPackTypeAttribute : public OfferTypeAttribute {};

} // namespace game
