/*
 * Registers the offer attributes as saved types, under the same group name as Offer.
 */
#include "economy/offers/OfferAttributes.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Offers", ExecutionAttribute, AlternativeOfferAttribute, OfferTypeAttribute,
                     NoAdsPackTypeAttribute, PremiumPackTypeAttribute);

} // namespace game
