/*
 * Registers PurchasesManager and its installer, which is set up with a list of IPriceHandler named
 * _priceHandlers.
 */
#include "economy/purchases/PurchasesManager.h"

#include "frame/startup/ListInstaller.h"

namespace game {

class PurchasesManagerInstaller
    : public ListInstaller<EntryPointInstaller<PurchasesManager>, IPriceHandler, "_priceHandlers"> {};

REGISTER_TYPES(PurchasesManager, PurchasesManagerInstaller);

} // namespace game
