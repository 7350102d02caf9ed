/*
 * Works out what an upgrade costs at the moment and returns it as a new ItemPrice. Both functions
 * fetch the stored price through PriceOf; one then scales it by level, the other evaluates its
 * formula.
 */
#include "screens/upgrades/UpgradePrices.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/bag/IAttributable.h"
#include "attributes/bag/Tag.h"
#include "attributes/values/Characteristics.h"
#include "economy/items/ItemData.h"
#include "economy/purchases/PriceAttributes.h"
#include "economy/purchases/Prices.h"
#include "economy/upgrades/UpgradeManager.h"

namespace game {
namespace {

// A missing price and a price of another kind both end as null after the cast, and both throw. The
// reference returned points into the record's own price, so it must not be kept beyond it.
template <class Kind, class Group>
const Kind& PriceOf(const IAttributable& upgrade)
{
    const auto* price = Cast<Kind>(upgrade.GetValueOr<Group, PriceAttribute>().get());
    if (!price)
        throw Error("The upgrade \"{}\" has no {}", IdOf(upgrade), TypeOf<Kind>().Name());
    return *price;
}

} // namespace

std::shared_ptr<ItemPrice> DeckUpgradePrice(const IAttributable& upgrade, const UpgradeManager& upgradeManager)
{
    const ItemPrice& base = PriceOf<ItemPrice, StaticsTag>(upgrade);
    const float step = upgrade.GetAttribute<StaticsTag, PriceStepPercentAttribute>()->Value();
    const auto amount = static_cast<float>(base.Amount());
    // Level 1 has gained nothing and pays the base. With a base of 50 and a step of 0.25, level 2
    // gives 0.25 * 50 * 1 + 50 = 62.5, which the cast cuts to 62, and level 3 gives 75.
    const auto levelsGained = static_cast<float>(upgradeManager.GetUpgradeLevel(IdOf(upgrade)) - 1);
    return Make<ItemPrice>(base.ItemId(), static_cast<int>(step * amount * levelsGained + amount));
}

std::shared_ptr<ItemPrice> ItemUpgradePrice(const ItemData& item)
{
    const FormulaItemPrice& price = PriceOf<FormulaItemPrice, CharacteristicsTag>(item);
    // The formula's value is fixed in the new price, so callers ask again after a change.
    return Make<ItemPrice>(price.ItemId(), price.GetValue());
}

} // namespace game
