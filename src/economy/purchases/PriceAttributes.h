#pragma once

#include "attributes/values/AbstractValueAttribute.h"
#include "attributes/values/ListedAttribute.h"
#include "economy/purchases/IPrice.h"

namespace game {

/// What a card or an upgrade costs.
class PriceAttribute : public AbstractValueAttribute<std::shared_ptr<IPrice>, Updates::OnChange> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;

protected:
    const Type* IdentityClass() const override { return nullptr; }
};

/// A price for each level.
class ListedPriceAttribute : public ListedAttributeOf<PriceAttribute> {};

} // namespace game
