/*
 * Turns a stack, reward, price or bag into either a stack or the static data of the item it names.
 * Both converters first handle the sources that need no reduction, then use QuantityOf to get an
 * id and amount. A source that QuantityOf does not know converts to null.
 */
#include "economy/items/ItemConverters.h"

#include "attributes/bag/AttributableIds.h"
#include "economy/cases/CasesManager.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemsManager.h"
#include "economy/purchases/Prices.h"
#include "economy/rewards/Rewards.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

// The common form to which the different sources are reduced.
struct Quantity {
    std::string itemId;
    int amount;
};

std::optional<Quantity> QuantityOf(Ref<IData> source)
{
    if (const Ref<IAttributable> bag = Cast<IAttributable>(source))
        return Quantity{IdOf(*bag), bag->GetValueOr<DynamicsTag, AmountAttribute>()};
    if (const Ref<ItemReward> reward = Cast<ItemReward>(source))
        return Quantity{reward->ItemId(), reward->Amount()};
    if (const Ref<ItemPrice> price = Cast<ItemPrice>(source))
        return Quantity{price->ItemId(), price->Amount()};
    return std::nullopt;
}

} // namespace

REGISTER_TYPES(ItemConverter, StaticDataConverter);

Ref<IData> ItemConverter::Convert(Ref<IData> source)
{
    // A real stack is handed back itself, so the receiver sees its live amount.
    if (Is<Item>(source))
        return source;
    const std::optional<Quantity> quantity = QuantityOf(source);
    if (!quantity)
        return nullptr;
    // The cached stack was made without data, and that constructor adds both attributes, so
    // neither lookup is null. Converting a reward of 5 and then a price of 8 leaves both receivers
    // with the same stack, now showing 8.
    _cachedItem->GetAttribute<StaticsTag, IdAttribute>()->SetValue(quantity->itemId);
    _cachedItem->GetAmountAttribute()->SetValue(quantity->amount);
    return _cachedItem;
}

void StaticDataConverter::Construct(ItemsManager& itemsManager, CasesManager& casesManager)
{
    _itemsManager = &itemsManager;
    _casesManager = &casesManager;
}

Ref<IData> StaticDataConverter::Convert(Ref<IData> source)
{
    if (const Ref<CaseReward> bought = Cast<CaseReward>(source))
        return _casesManager->GetCaseData(bought->CaseId());
    // Item data is already the result, so the lookup by id is skipped.
    if (Is<ItemData>(source))
        return source;
    const std::optional<Quantity> quantity = QuantityOf(source);
    return quantity ? _itemsManager->GetItemData(quantity->itemId) : nullptr;
}

} // namespace game
