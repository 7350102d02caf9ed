/*
 * Boils the list of picks down to what the overview shows, and words the total bonus of a card.
 * The constructor keeps the full list and a working copy of open picks; it takes the first open
 * one, lets TakeUnit or TakeSkill close the picks that belong with it, and repeats until none is
 * left. The results therefore follow the order of first picks.
 */
#include "screens/pause/PickSummary.h"

#include "attributes/values/ValueAttributes.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "economy/gacha/GachaAttributes.h"
#include "economy/gacha/GachaManager.h"
#include "economy/items/ItemAttributes.h"

namespace game {

namespace {

using Cards = std::vector<Ref<GachaData>>;

void RemoveFirst(Cards& cards, Ref<GachaData> card)
{
    // Removes one copy only, since the same card may stand in the list once per pick.
    if (const auto found = std::ranges::find(cards, card); found != cards.end())
        cards.erase(found);
}

Ref<GachaGroupAttribute> GroupOf(Ref<GachaData> card)
{
    return card->GetAttribute<StaticsTag, GachaGroupAttribute>();
}

/// Takes the unit of the first open pick, if it lives, and closes the picks that it accounts for.
Ref<Unit> TakeUnit(Cards& open, std::vector<Ref<Unit>>& units)
{
    const Ref<GachaData> card = open.front();
    const auto found = std::ranges::find(units, card->GetValueOr<StaticsTag, UnitAttribute>(),
                                         [](const Ref<Unit>& unit) { return unit->Id(); });
    Ref<Unit> unit;
    // Without a living unit, one pick is closed and null is returned.
    int level = 1;
    if (found != units.end()) {
        unit = *found;
        level = std::max(1, unit->GetValueOr<VariablesTag, LevelAttribute>());
        // Taken out so that a later pick of the same card is matched with another unit.
        units.erase(found);
    }
    // Each level doubles the picks behind a unit: level 1 closes 1 pick, level 3 closes 1 << 2 =
    // 4. If fewer are open, the rest of the loop does nothing.
    for (int picks = 1 << (level - 1); picks > 0; --picks)
        RemoveFirst(open, card);
    return unit;
}

/// Closes the first open pick and those that share its cell, and gives the card for that cell.
Ref<GachaData> TakeSkill(Cards& open, const Cards& picked)
{
    const Ref<GachaData> card = open.front();
    // A card without a group, or picked more than once, gets a cell of its own for all its copies.
    if (!GroupOf(card) || std::ranges::count(picked, card) > 1) {
        std::erase(open, card);
        return card;
    }
    Ref<GachaData> best = card;
    // Cards of one group share a cell. With tiers 1 and 2 picked once each, both picks are closed
    // and tier 2 is returned. The walk is over picked, so erasing from open does not disturb it.
    for (const Ref<GachaData>& other : picked) {
        if (!GroupOf(other) || GroupOf(other)->GroupName() != GroupOf(card)->GroupName())
            continue;
        if (GroupOf(other)->GachaTier() > GroupOf(best)->GachaTier())
            best = other;
        RemoveFirst(open, other);
    }
    return best;
}

} // namespace

PickSummary::PickSummary(const GachaManager& gachaManager, std::vector<Ref<Unit>> livingUnits)
{
    Cards picked;
    for (const auto& pick : gachaManager.SelectedGachaInfos())
        picked.push_back(gachaManager.GetGachaData(pick->Id()));

    // Both helpers close at least the front pick, so the loop ends. The full list stays whole
    // because TakeSkill counts copies and compares tiers over all picks.
    for (Cards open = picked; !open.empty();) {
        if (!gachaManager.GetBaseInfo(open.front()->Id())->Categories().HasKind<UnitsCategory>())
            skills.push_back(TakeSkill(open, picked));
        else if (const Ref<Unit> unit = TakeUnit(open, livingUnits))
            units.push_back(unit);
    }
}

std::string DescribeTotal(const GachaData& card, int picks)
{
    std::string description = card.GetValueOr<StaticsTag, DescriptionAttribute>();
    const auto bonus = card.GetAttribute<StaticsTag, DescriptionBonusAttribute>();
    if (picks <= 0 || !bonus)
        return description;

    const bool isPercent = card.ContainAttribute<StaticsTag, PassiveSkillAttribute>() ||
                           card.ContainAttribute<StaticsTag, GlobalPassiveAttribute>();
    const auto times = static_cast<float>(picks);
    // The base counts once and the bonus once per pick: base 5 and bonus 10 after 3 picks give 35,
    // shown as +35% for a passive.
    const float total = card.GetValueOr<StaticsTag, DescriptionBaseBonusAttribute>() + bonus->Value() * times;
    // A negative total brings its own minus sign.
    const char* sign = isPercent && total >= 0 ? "+" : "";
    const char* suffix = isPercent ? "%" : "";

    if (const auto second = card.GetAttribute<StaticsTag, DescriptionBonusSecondAttribute>()) {
        // The second bonus has no base and always carries a sign.
        return fmt::format("{}\nTotal: <color=green><b><size=55>{}{}%/{:+}{}</size></b></color>", description, sign,
                           std::lround(total), std::lround(second->Value() * times), suffix);
    }
    return fmt::format("{}\nTotal: <color=green><b><size=55>{}{}{}</color></b></size>", description, sign,
                       std::lround(total), suffix);
}

} // namespace game
