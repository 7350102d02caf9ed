/*
 * Registers the concrete price handlers by class; their code is in the header.
 */
#include "economy/purchases/PriceHandlers.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(ItemPriceHandler, FormulaItemPriceHandler, VoidPriceHandler);

} // namespace game
