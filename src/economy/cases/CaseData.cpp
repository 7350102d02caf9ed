/*
 * Describes the stored fields of cases and their drops, copies drop tables and checks a case once
 * it is loaded. The copying lets CasesManager count a player's rolls on its own entries while the
 * config keeps its own.
 */
#include "economy/cases/CaseData.h"

#include "economy/items/ItemAttributes.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(CaseData);
REGISTER_SAVED_TYPES("Implementations.Cases", WeightedItemDrop, CaseDropData, RequiredCardsAmountAttribute);

// These names are the keys in saved data, so renaming one cuts it off from existing saves.
void WeightedItemDrop::Describe(TypeBuilder<WeightedItemDrop>& type)
{
    type.Saved("_id", &WeightedItemDrop::_id)
        .Saved("_weight", &WeightedItemDrop::_weight)
        .Saved("_weightMultiplier", &WeightedItemDrop::_weightMultiplier)
        .Saved("_dropsAmount", &WeightedItemDrop::_dropsAmount);
}

void CaseDropData::Describe(TypeBuilder<CaseDropData>& type)
{
    type.Saved("_rarity", &CaseDropData::_rarity)
        .Saved("_weight", &CaseDropData::_weight)
        .Saved("_weightMultiplier", &CaseDropData::_weightMultiplier)
        .Saved("_dropsAmount", &CaseDropData::_dropsAmount)
        .Saved("_itemsToDrop", &CaseDropData::_itemsToDrop);
}

CaseDropData::CaseDropData(const CaseDropData& other)
    : Object(other), IData(other), DropEntry(other), _rarity(other._rarity)
{
    // Each item is made anew, since sharing the pointers would let rolls on the copy change the
    // counters of the original. The rarity itself stays shared.
    for (const auto& item : other._itemsToDrop)
        _itemsToDrop.push_back(Make<WeightedItemDrop>(*item));
}

void CaseData::Describe(TypeBuilder<CaseData>& type)
{
    type.Field("_dropDatas", &CaseData::_dropDatas).AfterLoad(&CaseData::CheckDrops);
}

void CaseData::CheckDrops()
{
    // The null test comes first so that the other two can dereference the entry. CasesManager
    // relies on this check, as it uses entries and their rarities without testing them.
    const auto isEmpty = [](const auto& entry) { return !entry || !entry->Id() || entry->ItemsToDrop().empty(); };
    if (_dropDatas.empty() || std::ranges::any_of(_dropDatas, isEmpty))
        throw Error("a case needs drops, each with a rarity and at least one item");
}

} // namespace game
