/*
 * Binds an offer's type, price and reward to content fields, and reads its identity from an
 * attribute.
 */
#include "economy/offers/OfferData.h"

#include "economy/items/ItemAttributes.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(OfferData);

void OfferData::Describe(TypeBuilder<OfferData>& type)
{
    type.Field("_type", &OfferData::_type).Field("_price", &OfferData::_price).Field("_reward", &OfferData::_reward);
}

const std::string& OfferData::UniqueId() const
{
    // Dereferenced unchecked, so the attribute must be present.
    return GetAttribute<StaticsTag, UniqueIdAttribute>()->Value();
}

} // namespace game
