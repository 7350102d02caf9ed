/*
 * Plays the cards of the gacha pool on an empty field and compares what happens with what the
 * card's data promises. Cards that spawn a unit are checked one by one, each on a fresh table, by
 * waiting for a dummy to lose health. Operation cards and passive cards then share one table that
 * has been filled with units first, because an operation needs a unit to act on before its effect
 * can be read. What those cards change stays on the shared table, so later checks allow for the
 * effects of earlier cards.
 */
#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationInfo.h"
#include "attributes/operations/OperationSetData.h"
#include "attributes/operations/OperationsManager.h"
#include "attributes/values/Characteristics.h"
#include "battle/levels/LevelsManager.h"
#include "battle/passives/PassivesSkillsController.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "economy/gacha/GachaAttributes.h"
#include "economy/gacha/GachaController.h"
#include "economy/gacha/GachaData.h"
#include "economy/gacha/GachaManager.h"
#include "economy/items/ItemAttributes.h"
#include "frame/Constants.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

/// It has every card unlocked, and no blockers.
constexpr int kOpenLevel = 9;

/// An empty field on which cards are played without a draw.
class CardTable : public BattleGame {
public:
    CardTable()
    {
        Get<LevelsManager>().SelectLevel(Constants::BaseSequence, kOpenLevel);
        LoadEmptyField(kOpenLevel);
    }

    Ref<GachaData> Card(const std::string& id) { return Get<GachaManager>().GetGachaData(id); }
    // Returns a reference and not a copy, so the loops over it below finish before the next Play,
    // which may spawn units.
    const std::vector<Ref<Unit>>& Units() const { return Find<UnitsController>()->SpawnedUnits(); }

    /// The cards of the pool that carry an attribute, in the pool's order.
    template <class Marker>
    std::vector<std::string> CardsWith()
    {
        std::vector<std::string> ids;
        for (const auto& entry : Get<GachaManager>().GetGacha().GachaInfos()) {
            if (Card(entry->Id())->ContainAttribute<StaticsTag, Marker>())
                ids.push_back(entry->Id());
        }
        return ids;
    }

    /// The cards of the pool that are of no kind which this test knows how to check.
    std::vector<std::string> UncheckedCards()
    {
        std::vector<std::string> ids = CardsWith<IdAttribute>();
        // What is left after the erasing belongs to none of the three kinds. The test expects
        // nothing to be left, so a card of a new kind makes it fail until a check for that kind is
        // added here.
        std::erase_if(ids, [this](const std::string& id) {
            return Card(id)->ContainAttribute<StaticsTag, SpawnUnitAttribute>() ||
                   Card(id)->ContainAttribute<StaticsTag, OperationSetIdAttribute>() ||
                   Card(id)->ContainAttribute<StaticsTag, PassiveSkillAttribute>();
        });
        return ids;
    }

    void Play(const std::string& id)
    {
        // Plays the card by its id, with no pick on screen, then lets half a second pass so that
        // callers can read the result straight away.
        Find<GachaController>()->ForceGacha(id);
        RunSeconds(0.5f);
    }

    /// Empty for a card that names no unit.
    std::string UnitOf(const std::string& id) { return Card(id)->GetValueOr<StaticsTag, UnitAttribute>(); }

    /// Empty unless the card is a skill's.
    std::string HeroOf(const std::string& id) { return DataOf(id)->GetValueOr<StaticsTag, ParentUnitKeyAttribute>(); }

    bool IsWide(const std::string& id)
    {
        return DataOf(id)->GetValueOr<CharacteristicsTag, PatternTypeAttribute>() != PatternType::Point;
    }

    void PlayEveryUnit()
    {
        // The sort key is a pair in which false comes before true: a wide unit gives (false,
        // false), a narrow one (false, true), a wide skill (true, false) and a narrow skill (true,
        // true). The sort is stable, so cards with equal keys keep the pool's order.
        std::vector<std::string> ids = CardsWith<SpawnUnitAttribute>();
        // Wide units while there is room for them, and skills once their heroes are there.
        std::ranges::stable_sort(ids, {},
                                 [&](const std::string& id) { return std::pair(!HeroOf(id).empty(), !IsWide(id)); });
        for (const std::string& id : ids)
            Play(id);
    }

private:
    Ref<UnitData> DataOf(const std::string& id) { return Get<UnitsManager>().GetUnitData(UnitOf(id)); }
};

// Builds a table of its own, so units from other cards can't do the hurting. A skill's card needs
// its hero on the field, which is why the hero is played first.
void ExpectItsUnitToHurt(const std::string& id)
{
    CardTable table;
    if (const std::string hero = table.HeroOf(id); !hero.empty())
        table.Play(hero);
    // Units that are there before the card get their damage multiplied by 0. A hero could
    // otherwise hurt the dummy itself and the skill would pass without doing anything.
    for (const Ref<Unit>& bystander : table.Units()) {
        bystander->ApplyOperationInfo(
            OperationInfo::Constant<DamageAttribute>("Harmless", OperationType::Multiply, SelectionBehavior::Add, 0));
    }

    table.Play(id);
    // Must come before front(), which is undefined on an empty list.
    ASSERT_FALSE(table.Units().empty());
    const Vector3 place = Flat(table.Units().front()->GetTransform()->Position()) + kForward * 2.7f;
    const Ref<Unit> dummy = table.SpawnDummy(place, 1000);
    // The dummy starts with exactly 1000 health, so the smallest loss ends the wait.
    table.RunUntil([&] { return StatOf<HealthAttribute>(dummy) < 1000; }, id + " to hurt", 40);
}

/// The number that an operation is aimed at; for a marker, whether the unit has it.
std::optional<float> Read(const Unit& unit, const TaggedAttribute& place)
{
    // An attribute without a number reads as 1 and a missing one as nullopt. A marker that is
    // added therefore goes from nullopt to 1 and counts as a change, while one that was there
    // already reads 1 both times.
    const Ref<IAttribute> attribute = unit.GetAttribute(place.tag, *place.attribute);
    return attribute ? std::optional(NumberOf(attribute.Get()).value_or(1)) : std::nullopt;
}

// Reads the aimed-at attribute of each unit for each operation, plays the card, then reads them
// again. The table needs units on it beforehand, or there is nothing to compare.
void ExpectEveryOperationToTakeHold(CardTable& table, const std::string& id)
{
    const Ref<GachaData> card = table.Card(id);
    const auto set =
        table.Get<OperationsManager>().GetOperationSetData(card->GetValueOr<StaticsTag, OperationSetIdAttribute>());
    // A failed ASSERT leaves just this function, so the test's loop goes on to the next card.
    ASSERT_TRUE(set);

    struct Reading {
        Ref<Unit> unit;
        TaggedAttribute place;
        std::optional<float> before;
    };
    std::vector<std::vector<Reading>> readings;
    for (const OperationData& operation : set->OperationDatas()) {
        // This info is built just to learn which attribute the operation aims at; it isn't applied
        // to a unit.
        const TaggedAttribute place = operation.GetOperationInfo("", SelectionBehavior::Add, nullptr)->Attribute();
        // One entry is added per operation, even if no unit is there, so that an index into the
        // readings is also an index into the set's operations. The reference is valid until the
        // next emplace_back, which may move the entries.
        std::vector<Reading>& ofOperation = readings.emplace_back();
        for (const Ref<Unit>& unit : table.Units())
            ofOperation.push_back({unit, place, Read(*unit, place)});
    }

    table.Play(id);

    // A card that is meant for one kind of unit names it, or at least lights it up.
    std::vector<std::string> meant;
    // The card's own unit comes first, then the highlighted ids. If the card has neither, the list
    // stays empty and the operation may change any unit.
    if (!table.UnitOf(id).empty())
        meant = {table.UnitOf(id)};
    else if (const auto highlight = card->GetAttribute<StaticsTag, UpgradeVFXAttribute>())
        meant = highlight->IncludeIds();

    // Ids are collected in a set, so three changed copies of one unit count as a single entry.
    for (std::size_t index = 0; index < readings.size(); ++index) {
        std::set<std::string> changed;
        for (const auto& [unit, place, before] : readings[index]) {
            if (Read(*unit, place) != before)
                changed.insert(unit->Id());
        }
        // An operation that adds something may find it in place from an earlier card, unless its
        // card's id ends in " 1". Such a first card has to make a difference, and so does an
        // operation for which AddOperation is false.
        const bool mayBeThereAlready = set->OperationDatas()[index].AddOperation() && !id.ends_with(" 1");
        EXPECT_TRUE(!changed.empty() || mayBeThereAlready) << "operation " << index << " changes nothing";
        // An empty set is a subset of anything, so an operation that was allowed to change nothing
        // passes here too.
        if (!meant.empty())
            EXPECT_THAT(changed, testing::IsSubsetOf(meant)) << "operation " << index;
    }
}

void ExpectTheBonusesThatItsTextStates(CardTable& table, const std::string& id)
{
    const Ref<GachaData> card = table.Card(id);
    table.Play(id);

    const Ref<PassivesSkillsController> passives = table.Find<PassivesSkillsController>();
    const std::string text = card->GetValueOr<StaticsTag, DescriptionAttribute>();
    for (const auto& bonus : card->GetAttributes<CharacteristicsTag, FloatAttribute>()) {
        // The table is shared with cards played earlier, which may have raised the same
        // multiplier, hence at least and not equal.
        EXPECT_GE(passives->GetMultiplier(*bonus), bonus->Value());
        // The value is searched for as it is formatted: a bonus of 0.5 needs "0.5" in the text,
        // and "50%" would not match.
        EXPECT_THAT(text, testing::HasSubstr(fmt::format("{}", bonus->Value())));
    }
    EXPECT_TRUE(passives->ContainAttributes(EffectsTag(), card->GetAttributes<EffectsTag>()));
}

TEST(Playthrough, EveryCardDoesWhatItSays)
{
    // The table is a temporary that ends with this statement, before ExpectItsUnitToHurt builds
    // its own.
    const std::vector<std::string> unitCards = CardTable().CardsWith<SpawnUnitAttribute>();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(unitCards.empty());
    for (const std::string& id : unitCards) {
        SCOPED_TRACE(id);
        ExpectItsUnitToHurt(id);
    }

    CardTable table;
    EXPECT_THAT(table.UncheckedCards(), testing::IsEmpty());
    // Has to come before the operation cards, whose checks read the units on this table.
    table.PlayEveryUnit();
    for (const std::string& id : table.CardsWith<OperationSetIdAttribute>()) {
        SCOPED_TRACE(id);
        ExpectEveryOperationToTakeHold(table, id);
    }
    for (const std::string& id : table.CardsWith<PassiveSkillAttribute>()) {
        SCOPED_TRACE(id);
        ExpectTheBonusesThatItsTextStates(table, id);
    }
}

} // namespace
} // namespace game
