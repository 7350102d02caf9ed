/*
 * Binds the offer list and the save key to content fields, and finds offers by id.
 */
#include "economy/offers/OffersConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(OffersConfig);

void OffersConfig::Describe(TypeBuilder<OffersConfig>& type)
{
    type.Field("_offersDatabaseKey", &OffersConfig::_offersDatabaseKey).Field("_offers", &OffersConfig::_offers);
}

Ref<OfferData> OffersConfig::GetOfferByID(std::string_view id) const
{
    // Scans the list in order, so the first of two equal ids wins.
    const auto found = std::ranges::find(_offers, id, &OfferData::UniqueId);
    return found == _offers.end() ? nullptr : *found;
}

} // namespace game
