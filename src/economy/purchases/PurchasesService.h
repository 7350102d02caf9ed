#pragma once

#include "economy/HandlerTable.h"
#include "economy/purchases/IPrice.h"
#include "engine/async/Async.h"
#include "engine/inject/EntryPoints.h"

namespace game {

/// Checks and takes the payment of one class of price.
class IPriceHandler : public IInitializable {
public:
    virtual const Type& PriceType() const = 0;
    virtual Ref<IPriceStatus> GetPriceStatus(Ref<IPrice> price) = 0;
    virtual Async<bool> CanPurchase(std::shared_ptr<IPrice> price) = 0;
    virtual Async<bool> TryPurchase(std::shared_ptr<IPrice> price) = 0;
};

template <class Price>
class PriceHandler : public IPriceHandler {
public:
    const Type& PriceType() const override { return TypeOf<Price>(); }
    void Initialize() override {}
    Ref<IPriceStatus> GetPriceStatus(Ref<IPrice>) override { return nullptr; }
};

/// Pays prices. One that no handler serves cannot be paid; a null one is an error.
class IPurchasesService : public virtual Object {
public:
    virtual Ref<IPriceStatus> GetPriceStatus(Ref<IPrice> price) = 0;
    virtual Async<bool> CanPurchase(std::shared_ptr<IPrice> price) = 0;
    virtual Async<bool> TryPurchase(std::shared_ptr<IPrice> price) = 0;
};

/// Passes each price to the handler of its class.
class PurchasesService : public IPurchasesService {
public:
    void Construct(const std::vector<IPriceHandler*>& priceHandlers);

    Ref<IPriceStatus> GetPriceStatus(Ref<IPrice> price) override;
    Async<bool> CanPurchase(std::shared_ptr<IPrice> price) override;
    Async<bool> TryPurchase(std::shared_ptr<IPrice> price) override;

private:
    HandlerTable<IPriceHandler> _priceHandlers;
};

} // namespace game
