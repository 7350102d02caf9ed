/*
 * Holds the id and the taken flag as attributes rather than fields, the id under StaticsTag and
 * the flag under DynamicsTag.
 */
#include "economy/offers/Offer.h"

#include "economy/offers/OfferAttributes.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Offers", Offer);

Offer::Offer(std::string id, bool isExecuted)
{
    AddAttribute<StaticsTag, IdAttribute>(std::move(id));
    AddAttribute<DynamicsTag, ExecutionAttribute>(isExecuted);
}

bool Offer::IsExecuted() const
{
    return GetValueOr<DynamicsTag, ExecutionAttribute>();
}

} // namespace game
