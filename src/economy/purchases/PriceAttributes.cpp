/*
 * Registers the two price attributes as saved types in the Implementations.Purchases group.
 */
#include "economy/purchases/PriceAttributes.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Purchases", PriceAttribute, ListedPriceAttribute);

} // namespace game
