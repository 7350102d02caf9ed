/*
 * Settles the prices that are paid in items, and the free price. Every handler answers with an
 * Async that is already done, so check and payment happen inside the call. A price of the wrong
 * class is refused with false, not treated as an error.
 */
#pragma once

#include "economy/inventories/InventoriesManager.h"
#include "economy/purchases/Prices.h"
#include "economy/purchases/PurchasesService.h"

namespace game {

/// Pays out of the default inventory, which must hold a stack of the item even for a price of 0.
template <class Price>
class InventoryPriceHandler : public PriceHandler<Price> {
public:
    void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

    Async<bool> CanPurchase(std::shared_ptr<IPrice> price) override
    {
        return Async<bool>::Done(CanAfford(Cast<Price>(price.get())));
    }

    Async<bool> TryPurchase(std::shared_ptr<IPrice> price) override
    {
        // The raw pointer stays valid because the price parameter holds the object for the whole
        // call.
        const Price* itemPrice = Cast<Price>(price.get());
        // The check and the removal run with no suspension between them, so no other coroutine on
        // this thread can spend the items in the meantime.
        const bool canAfford = CanAfford(itemPrice);
        if (canAfford)
            _inventoriesManager->RemoveItem(itemPrice->ItemId(), itemPrice->Amount());
        return Async<bool>::Done(canAfford);
    }

private:
    bool CanAfford(const Price* price) const
    {
        // A failed cast arrives here as null and counts as not affordable, which also keeps
        // TryPurchase from dereferencing it.
        return price && _inventoriesManager->ContainsItem(price->ItemId(), price->Amount());
    }

    InventoriesManager* _inventoriesManager = nullptr;
};

// The two price classes are unrelated to each other, so each needs its own handler. The template
// asks only for ItemId and Amount.
class ItemPriceHandler : public InventoryPriceHandler<ItemPrice> {};
class FormulaItemPriceHandler : public InventoryPriceHandler<FormulaItemPrice> {};

/// Accepts the free price.
class VoidPriceHandler : public PriceHandler<VoidPrice> {
public:
    Async<bool> CanPurchase(std::shared_ptr<IPrice> price) override { return Async<bool>::Done(Is<VoidPrice>(price)); }
    // There is nothing to take, so paying is the same as checking.
    Async<bool> TryPurchase(std::shared_ptr<IPrice> price) override { return CanPurchase(price); }
};

} // namespace game
