#pragma once

#include "economy/purchases/PurchasesService.h"

namespace game {

/// Where the game pays for things. Item prices and the free price are settled within the call.
class PurchasesManager : public virtual Object {
public:
    void Construct(IPurchasesService& purchasesService) { _purchasesService = &purchasesService; }

    Ref<IPriceStatus> GetPriceStatus(Ref<IPrice> price) { return _purchasesService->GetPriceStatus(price); }
    Async<bool> CanPurchase(std::shared_ptr<IPrice> price) { return _purchasesService->CanPurchase(price); }
    Async<bool> TryPurchase(std::shared_ptr<IPrice> price) { return _purchasesService->TryPurchase(price); }

private:
    IPurchasesService* _purchasesService = nullptr;
};

} // namespace game
