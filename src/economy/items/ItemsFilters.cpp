/*
 * Filters that decide which items pass and in what amounts, given either parallel lists of ids and
 * amounts or a list of stacks. The selections here answer with newly made stacks and leave the
 * input alone. ByAmountItemsFilter builds on the by-id filter and adds a limit, while
 * ComplexItemsFilter merges the answers of several filters.
 */
#include "economy/items/ItemsFilters.h"

#include "attributes/bag/AttributableIds.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

ItemList MakeStacks(const std::vector<std::string>& ids, const std::vector<int>& amounts)
{
    ItemList stacks;
    // Entries without a partner are dropped: 3 ids with 2 amounts give 2 stacks.
    for (std::size_t i = 0; i < std::min(ids.size(), amounts.size()); ++i)
        stacks.push_back(Make<Item>(ids[i], amounts[i]));
    return stacks;
}

ItemList SelectStacksOf(const std::string& itemId, const ItemList& items, const IItemsFilter& filter)
{
    std::vector<int> amounts;
    for (const auto& item : items) {
        if (item->HasContent() && item->Id() == itemId)
            amounts.push_back(item->Amount());
    }
    // Passing the amounts back through the filter's list overload lets a derived filter apply its
    // own rule, as ByAmountItemsFilter does with its limit.
    return filter.Select(std::vector(amounts.size(), itemId), amounts);
}

} // namespace

REGISTER_TYPES(EmptyItemsFilter, ByIdItemsFilter, ByAmountItemsFilter, ComplexItemsFilter);

ItemList EmptyItemsFilter::Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const
{
    return MakeStacks(itemsIds, itemsAmounts);
}

void ByIdItemsFilter::Describe(TypeBuilder<ByIdItemsFilter>& type)
{
    type.Field("_itemId", &ByIdItemsFilter::_itemId).Shorthand("_itemId");
}

ItemList ByIdItemsFilter::Select(const std::vector<std::string>& itemsIds, const std::vector<int>& itemsAmounts) const
{
    ItemList stacks = MakeStacks(itemsIds, itemsAmounts);
    std::erase_if(stacks, [this](const auto& stack) { return stack->Id() != _itemId; });
    return stacks;
}

ItemList ByIdItemsFilter::Select(const ItemList& items) const
{
    return SelectStacksOf(_itemId, items, *this);
}

void ByAmountItemsFilter::Describe(TypeBuilder<ByAmountItemsFilter>& type)
{
    type.Field("_itemsContainer", &ByAmountItemsFilter::_itemsContainer)
        .Field("_itemMaxAmount", &ByAmountItemsFilter::_itemMaxAmount);
}

ItemList ByAmountItemsFilter::Select(const std::vector<std::string>& itemsIds,
                                     const std::vector<int>& itemsAmounts) const
{
    ItemList passed;
    // A stack may hold any int, so the room left beside it may not fit one.
    std::int64_t room = std::int64_t{_itemMaxAmount} - _itemsContainer->GetItemAmount(_itemId);
    // A container that is already full gives an empty list, and the loop stops as soon as the room
    // is used up. With a maximum of 10 and 4 held, amounts of 5 and 3 come out as 5 and 1.
    for (std::size_t i = 0; room > 0 && i < std::min(itemsIds.size(), itemsAmounts.size()); ++i) {
        // Other ids are not dropped but passed on with an amount of 0, which takes no room.
        const int amount = itemsIds[i] == _itemId ? static_cast<int>(std::min<std::int64_t>(itemsAmounts[i], room)) : 0;
        passed.push_back(Make<Item>(itemsIds[i], amount));
        // A negative amount passes unchanged and must not enlarge the room, hence the floor of 0.
        room -= std::max(amount, 0);
    }
    return passed;
}

ItemList ByAmountItemsFilter::Select(const ItemList& items) const
{
    ItemList capped;
    for (const auto& item : items)
        capped.push_back(Make<Item>(item->Id(), std::min(item->Amount(), _itemMaxAmount)));
    // The qualified name picks the base version, as a plain call would enter this method again.
    // The base then calls the list overload above, which limits the sum: with a maximum of 10 and
    // 4 held, a stack of 25 is capped to 10 here and to 6 there.
    return ByIdItemsFilter::Select(capped);
}

void ComplexItemsFilter::Describe(TypeBuilder<ComplexItemsFilter>& type)
{
    type.Field("_itemsFilters", &ComplexItemsFilter::_itemsFilters).Shorthand("_itemsFilters");
}

// Serves both Select overloads by handing their arguments unchanged to each filter.
ItemList ComplexItemsFilter::Merge(const auto&... input) const
{
    ItemList merged;
    for (const Ref<IItemsFilter> filter : _itemsFilters) {
        for (const auto& stack : filter->Select(input...)) {
            // The first stack with an id wins, even with an amount of 0, and amounts are not added
            // up: if one filter gives 3 of an item and a later one 5, the result is 3. The order
            // of `_itemsFilters` therefore matters.
            if (!stack->Id().empty() && !FirstOrDefaultById(merged, stack->Id()))
                merged.push_back(Make<Item>(stack->Id(), stack->Amount()));
        }
    }
    return merged;
}

ItemList ComplexItemsFilter::Select(const std::vector<std::string>& itemsIds,
                                    const std::vector<int>& itemsAmounts) const
{
    return Merge(itemsIds, itemsAmounts);
}

ItemList ComplexItemsFilter::Select(const ItemList& items) const
{
    return Merge(items);
}

} // namespace game
