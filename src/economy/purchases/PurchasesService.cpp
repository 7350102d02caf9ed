/*
 * Looks up the handler for a price and forwards the call to it. Construct fills the table, and the
 * other methods only read it.
 */
#include "economy/purchases/PurchasesService.h"

#include "frame/startup/Installer.h"

namespace game {

class PurchasesServiceInstaller : public EntryPointInstaller<PurchasesService> {};

REGISTER_TYPES(PurchasesService, PurchasesServiceInstaller);

void PurchasesService::Construct(const std::vector<IPriceHandler*>& priceHandlers)
{
    // Each handler is filed under the class it reports itself. The list must hold no null
    // pointers.
    for (IPriceHandler* handler : priceHandlers)
        _priceHandlers.Add(handler->PriceType(), *handler);
}

Ref<IPriceStatus> PurchasesService::GetPriceStatus(Ref<IPrice> price)
{
    IPriceHandler* handler = _priceHandlers.Find(price);
    // Null can mean that no handler serves the price or that its handler has nothing to tell, as
    // PriceHandler does by default.
    return handler ? handler->GetPriceStatus(price) : nullptr;
}

Async<bool> PurchasesService::CanPurchase(std::shared_ptr<IPrice> price)
{
    IPriceHandler* handler = _priceHandlers.Find(price);
    // Without a handler the answer is an Async already done with false, so callers can await it as
    // usual.
    return handler ? handler->CanPurchase(price) : Async<bool>::Done(false);
}

Async<bool> PurchasesService::TryPurchase(std::shared_ptr<IPrice> price)
{
    IPriceHandler* handler = _priceHandlers.Find(price);
    return handler ? handler->TryPurchase(price) : Async<bool>::Done(false);
}

} // namespace game
