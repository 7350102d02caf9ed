/*
 * Plays on a loaded battle field: units are spawned on cells or into the hand, dragged, merged,
 * upgraded and reused, and the tests check where they stand and how strong they are. Cells are
 * reserved to steer where a spawn goes, and a spawn without a free cell ends up in the hand. Input
 * goes through simulated presses, slides and taps at the pixels of cells. Spawns and upgrades are
 * awaited, and movement needs simulated time before a position can be checked.
 */
#include "attributes/operations/OperationInfo.h"
#include "attributes/values/Characteristics.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/board/DragController.h"
#include "battle/events/GameEvents.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "economy/purchases/Prices.h"
#include "economy/talents/TalentsManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/ui/Text.h"
#include "interface/effects/FloatingInstances.h"
#include "interface/elements/UiManager.h"
#include "interface/pointer/InputManager.h"
#include "screens/hud/ExtraUnitContainer.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kMinigun = "Minigun Turret";
const std::string kUpgrade = "Sharpen";

class BoardTest : public BattleTest {
protected:
    BoardTest() { LoadEmptyField(); }

    UnitsController& Units() { return *Find<UnitsController>(); }
    Ref<Unit> UnitAt(std::string_view cell) { return CellAt(cell)->GetUnit(); }
    static int LevelOf(Ref<Unit> unit) { return unit->GetValueOr<VariablesTag, LevelAttribute>(); }

    // Asks for both the cell's record and the actual position, so a unit that still travels
    // towards its cell does not count yet.
    bool StandsOn(Ref<Unit> unit, std::string_view cell)
    {
        return UnitAt(cell) == unit && Distance(unit->GetTransform()->Position(), CellAt(cell)->Position()) < 0.01f;
    }

    /// Leaves only the named cells free.
    void ReserveAllBut(std::initializer_list<std::string_view> free)
    {
        // Sets the flag on all cells, so a later call also frees cells that an earlier one
        // reserved. An empty list leaves no cell free.
        for (const Ref<Cell>& cell : Find<CellsController>()->Cells())
            cell->SetReserved(std::ranges::count(free, cell->ObjectName()) == 0);
    }

    Ref<ExtraUnitContainer> AddCardToHand(const std::string& id)
    {
        // The unit is put into the hand first, so the card has something to give out when it is
        // dragged.
        Await(Units().CreateExtraUnit(id));
        const auto card =
            Build(R"({"layer": "UI", "components": {"RectTransform": {"_position": [0, -800], "_size": 200},
            "Image": {}, "ExtraUnitContainer": {}}})",
                  Find("Layer 1")->GetTransform())
                ->GetComponent<ExtraUnitContainer>();
        card->Initialize(Get<UnitsManager>().GetUnitData(id));
        return card;
    }
};

TEST_F(BoardTest, FootprintsPairWithTheNearerNeighbourAndSpawnsFindAnyFreePair)
{
    const CellsController& board = *Find<CellsController>();
    // The point lies off the centre of B2 towards C2 and B3, which makes those the nearer
    // neighbours for a horizontal and a vertical pair.
    const Vector3 offCentre = CellAt("B2")->Position() + Vector3(0.3f, 0, -0.2f);
    EXPECT_THAT(board.GetClosestCells(offCentre, PatternType::Horizontal).cells,
                ElementsAre(CellAt("B2"), CellAt("C2")));
    EXPECT_THAT(board.GetClosestCells(offCentre, PatternType::Vertical).cells, ElementsAre(CellAt("B2"), CellAt("B3")));
    EXPECT_FALSE(board.GetClosestCells({0, 0, 3}, PatternType::Point).enoughCells);

    // Among the free cells C3 and D3 alone are adjacent. They lie side by side, so a vertical pair
    // cannot be found.
    ReserveAllBut({"A1", "C3", "D3"});
    EXPECT_THAT(board.GetEmptyCells(PatternType::Horizontal), ElementsAre(CellAt("C3"), CellAt("D3")));
    EXPECT_THAT(board.GetEmptyCells(PatternType::Vertical), IsEmpty());
    EXPECT_FALSE(board.HaveEmptyCells(PatternType::Vertical));
}

TEST_F(BoardTest, SpawnsInFlightNeverShareACell)
{
    ReserveAllBut({"A1", "D3"});
    const auto added = CountEvents<ExtraUnitAddedEvent>();
    // The three spawns are requested before one is awaited. Each has to claim its cell at the
    // request, or two could choose the same one. With two cells free, the third goes to the hand
    // and raises the event.
    const auto units = Await(
        WhenAll(std::vector{Units().SpawnUnit(kMinigun), Units().SpawnUnit(kMinigun), Units().SpawnUnit(kMinigun)}));
    RunSeconds(0.4f);
    EXPECT_TRUE(StandsOn(units[0], "A1"));
    EXPECT_TRUE(StandsOn(units[1], "D3"));
    EXPECT_EQ(*added, 1);
}

TEST_F(BoardTest, AFailedSpawnFreesItsCells)
{
    ReserveAllBut({"A1"});
    // The data has an id that no unit can be loaded for, so the spawn fails after it was asked for
    // a cell. A1 is the one free cell, and the next spawn succeeds only if the failure released
    // it.
    const auto unknown = Make<UnitData>();
    unknown->InsertAttribute<StaticsTag, IdAttribute>()->SetValue("Nobody");
    unknown->InsertAttribute<CharacteristicsTag, PatternTypeAttribute>();
    EXPECT_THROW(Await(Units().SpawnDefaultUnit(unknown)), Error);
    EXPECT_TRUE(StandsOn(SpawnUnit(kMinigun), "A1"));
}

TEST_F(BoardTest, DeckLevelsRaiseTheirOwnHeroAndEveryTurretByTheHighest)
{
    Await(Get<UpgradeManager>().TryUpgrade("Katana Boy", 4, Make<VoidPrice>()));
    Await(Get<UpgradeManager>().TryUpgrade("Kunai Girl", 2, Make<VoidPrice>()));
    // The factor grows by 0.1 for each level above 1: level 4 gives 1.3 and level 2 gives 1.1.
    // Cowboy Girl was not upgraded and stays at 1.0, while Fan Of Blades and Mortar Turret follow
    // the highest level, 4.
    for (const auto& [id, factor] : {std::pair("Katana Boy", 1.3f),
                                     {"Fan Of Blades", 1.3f},
                                     {"Kunai Girl", 1.1f},
                                     {"Cowboy Girl", 1.0f},
                                     {"Mortar Turret", 1.3f}}) {
        // Read from the unit data rather than from a spawned unit, so the ratio below contains
        // just the bonuses.
        const float base = Get<UnitsManager>().GetUnitData(id)->GetValueOr<CharacteristicsTag, DamageAttribute>();
        EXPECT_NEAR(StatOf<DamageAttribute>(SpawnUnit(id)) / base, factor, 0.001f) << id;
    }
}

TEST_F(BoardTest, ADragPlacesSwapsMergesOrReturns)
{
    const Ref<Unit> first = SpawnUnit(kMinigun, "A3");
    const Ref<Unit> second = SpawnUnit(kMinigun, "B3");
    const Ref<Unit> third = SpawnUnit(kMinigun, "C3");
    const auto placed = CountEvents<UnitReplacedEvent>();
    const auto merged = CountEvents<UnitMergedEvent>();

    DragBetween("A3", "D1");
    EXPECT_TRUE(StandsOn(first, "D1"));
    EXPECT_EQ(UnitAt("A3"), nullptr);

    Press(PixelOf(CellAt("D1")->Position()));
    EXPECT_EQ(Time::Scale(), 0.1f);
    // A point off the board. Releasing there sends the unit back, and so does a drag that ends on
    // its own cell; neither raises the placement event, which stays at 1.
    SlideTo(PixelOf({0, 0, 6}));
    Lift();
    DragBetween("D1", "D1");
    EXPECT_TRUE(StandsOn(first, "D1"));
    EXPECT_EQ(*placed, 1);

    // Equal levels merge into the unit that was dropped on: second goes up to level 2, and first
    // leaves both its cell and the list of spawned units.
    DragBetween("D1", "B3");
    EXPECT_EQ(*merged, 1);
    EXPECT_EQ(LevelOf(second), 2);
    EXPECT_GT(StatOf<DamageAttribute>(second), 2 * StatOf<DamageAttribute>(third));
    EXPECT_EQ(UnitAt("D1"), nullptr);
    EXPECT_THAT(Units().SpawnedUnits(), ElementsAre(second, third));

    DragBetween("B3", "C3");
    // The displaced unit needs time to travel to the other cell before its position is checked.
    RunSeconds(0.3f);
    EXPECT_TRUE(StandsOn(second, "C3")) << "unequal levels swap";
    EXPECT_TRUE(StandsOn(third, "B3"));
    EXPECT_EQ(Time::Scale(), 1);

    // Gives the merged-away turret time to get back to the pool. The next spawn must return the
    // same object, no longer dead.
    RunSeconds(1);
    ASSERT_EQ(SpawnUnit(kMinigun), first) << "the merged-away turret is reused";
    EXPECT_FALSE(first->IsDead());
}

TEST_F(BoardTest, ALockedCellAndAUnitWithoutCellsGiveNothingToPickUp)
{
    const Ref<Unit> unit = SpawnUnit(kMinigun, "A3");
    // The cell still holds its unit, but an inactive cell does not let go of it.
    CellAt("A3")->SetIsActive(false);
    DragBetween("A3", "B3");
    EXPECT_TRUE(StandsOn(unit, "A3"));

    CellAt("A3")->SetIsActive(true);
    // The reverse case: the unit still exists, but the cell no longer knows of it, so the drag
    // finds nothing to carry.
    CellAt("A3")->ResetUnit();
    DragBetween("A3", "B3");
    EXPECT_EQ(UnitAt("B3"), nullptr);
}

TEST_F(BoardTest, AScreenThatStopsTimeEndsTheDragAndLeavesNoSlowMotion)
{
    const Ref<Unit> unit = SpawnUnit(kMinigun, "A3");
    Press(PixelOf(CellAt("A3")->Position()));
    SlideTo(PixelOf(CellAt("C1")->Position()));

    // This is the slowed scale of the drag, which a screen would remember when it opens and put
    // back when it closes.
    const float found = Time::Scale();
    Time::SetScale(0);
    Get<UiManager>().OnShowUIElement.Raise();
    // The drag is already over by now. Ending it must not start time again while the screen holds
    // it at 0.
    Lift();
    EXPECT_TRUE(StandsOn(unit, "A3"));
    EXPECT_EQ(Time::Scale(), 0);

    // Restoring the remembered scale brings the slow motion back although no drag is left, and the
    // next frame has to return it to 1.
    Time::SetScale(found);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BoardTest, AHandCardIsUsedUpOnlyByADropThatFits)
{
    // Occupies A1 so that the first drop of the card will be refused.
    SpawnUnit("Katana Boy", "A1");
    const Ref<ExtraUnitContainer> card = AddCardToHand(kMinigun);
    const auto isReleased = std::make_shared<bool>();
    card->OnReleased.Subscribe(card, [isReleased] { *isReleased = true; });
    // The counters start after the card's unit was created, so that first addition is not
    // included.
    const auto added = CountEvents<ExtraUnitAddedEvent>();
    const auto removed = CountEvents<ExtraUnitRemovedEvent>();

    // Two fingers, both gone before the unit arrives.
    const Vector2 pixel = Aim(card);
    for (const bool isDown : {true, false}) {
        for (const int finger : {0, 1})
            Get<InputManager>().UpdateTouch({.Contact = isDown, .Position = pixel}, finger);
    }
    RunFrames(3);
    EXPECT_FALSE(Find<DragController>()->IsDragging());
    // Two fingers still take one unit, and it goes back to the hand as soon as it arrives, which
    // makes one removal and one addition.
    EXPECT_EQ(*removed, 1);
    EXPECT_EQ(*added, 1);

    // The cell is taken and a unit from the hand has no cell to offer in exchange, so it returns.
    // That is the second addition, and the card is kept.
    Drag(card, PixelOf(CellAt("A1")->Position()));
    EXPECT_EQ(*added, 2) << "a unit from the hand cannot swap";
    EXPECT_FALSE(*isReleased);

    RunSeconds(0.3f);
    Drag(card, PixelOf(CellAt("D3")->Position()));
    EXPECT_EQ(UnitAt("D3")->Id(), kMinigun);
    EXPECT_TRUE(*isReleased);
}

TEST_F(BoardTest, UnitsFromTheHandAreListedOnceAndAsStrongAsBoardSpawns)
{
    // Measured before the upgrades are bought, as the baseline that proves further down that they
    // had an effect.
    const float plain = StatOf<DamageAttribute>(SpawnUnit(kMinigun));
    UnitAt("B1")->AddAttribute<EffectsTag, DeathAttribute>();
    CellAt("B1")->ResetUnit();
    // With no cell free, the next two turrets have to wait in the hand.
    ReserveAllBut({});
    SpawnUnit(kMinigun);
    SpawnUnit(kMinigun);

    // Bought and picked while the two wait.
    for (const std::string& key : {kMinigun, Get<TalentsManager>().GeneralCharacteristicUpgradeKey()})
        Await(Get<UpgradeManager>().TryUpgrade(key, 6, Make<VoidPrice>()));
    // The factor 9 stands for leftovers on a waiting unit. It must be gone once the unit is taken,
    // or the comparison with the board spawn below would fail.
    for (const Ref<Unit>& parked : Units().SpawnedUnits())
        parked->ApplyOperationInfo(
            OperationInfo::Constant<DamageAttribute>("Stale", OperationType::Multiply, SelectionBehavior::Add, 9));
    // Applied by id while the turrets wait, so it has to be kept until one of them is taken.
    Units().ApplyOperationsSet(kUpgrade, kMinigun);

    const auto take = [&] {
        const Ref<DraggableUnit> unit = Await(Units().SpawnExtraUnit(kMinigun));
        RunFrames(2);
        return unit;
    };
    // Taking a unit, returning it and taking it again must neither lose the set nor apply it
    // twice. The second unit taken, other, comes without it.
    Units().ReturnExtraUnit(take());
    const Ref<Unit> upgraded = take();
    const Ref<Unit> other = take();
    // The round trip through the hand must not leave a second entry for the same unit.
    EXPECT_THAT(Units().SpawnedUnits(), ::testing::UnorderedElementsAre(upgraded, other));

    ReserveAllBut({"A1"});
    const Ref<Unit> onBoard = SpawnUnit(kMinigun);
    EXPECT_GT(StatOf<DamageAttribute>(onBoard), plain);
    EXPECT_FLOAT_EQ(StatOf<DamageAttribute>(other), StatOf<DamageAttribute>(onBoard));
    // After one application the board unit must match the upgraded one exactly, which shows that
    // the set was counted once there too.
    onBoard->ApplyOperationsSet(kUpgrade);
    EXPECT_GT(StatOf<DamageAttribute>(upgraded), StatOf<DamageAttribute>(other));
    EXPECT_FLOAT_EQ(StatOf<DamageAttribute>(upgraded), StatOf<DamageAttribute>(onBoard));
}

TEST_F(BoardTest, TheSkillsOfAHeroFromTheHandHaveTheirBonusesOnce)
{
    const std::string hero = "Katana Boy";
    const std::string rage = "Rage Katana Boy Skill";
    Await(Get<UpgradeManager>().TryUpgrade(hero, 4, Make<VoidPrice>()));
    // Reads the damage of the hero's first skill and checks that the skill is active, since a
    // skill could come out of the hand switched off.
    const auto rageDamage = [&](Ref<Unit> parent) {
        const Ref<Unit> skill = parent->GetValueOr<VariablesTag, SkillsListAttribute>().at(0);
        EXPECT_TRUE(skill->IsActiveAndEnabled());
        return StatOf<DamageAttribute>(skill);
    };

    ReserveAllBut({});
    SpawnUnit(hero);
    // The set is addressed to the skill, not to the hero, and is applied while the hero is still
    // in the hand.
    Units().ApplyOperationsSet(kUpgrade, rage);
    // The round trip gives the bonuses a chance to be added a second time.
    Units().ReturnExtraUnit(Await(Units().SpawnExtraUnit(hero)));
    const Ref<Unit> fromHand = Await(Units().SpawnExtraUnit(hero));
    RunFrames(2);
    // Kept as a plain number because the level, and the hero with it, is unloaded before the
    // comparison.
    const float damage = rageDamage(fromHand);

    UnloadLevel();
    // The reference case: the same hero spawned straight onto the board. The set is applied again
    // for the new field, the upgrade is not bought again.
    LoadEmptyField();
    const Ref<Unit> onBoard = SpawnUnit(hero);
    Units().ApplyOperationsSet(kUpgrade, rage);
    EXPECT_FLOAT_EQ(damage, rageDamage(onBoard));
}

TEST_F(BoardTest, ABlockerRefusesDropsAndIsOnlyAttackedOnceTapped)
{
    UnloadLevel();
    // This field comes with a blocker on A1.
    LoadEmptyField(3);
    const Ref<Unit> blocker = UnitAt("A1");
    const Ref<Unit> turret = SpawnUnit(kMinigun, "B2");
    const float health = StatOf<HealthAttribute>(blocker);
    const auto priority = [&] { return blocker->GetValueOr<ParametersTag, AttackerAttribute>()->Priority(); };

    DragBetween("B2", "A1");
    // Leaves the turret a full second in which it could fire. Unchanged health shows that a
    // blocker is left alone until the player taps it.
    RunSeconds(1);
    EXPECT_TRUE(StandsOn(turret, "B2"));
    EXPECT_EQ(StatOf<HealthAttribute>(blocker), health);

    Tap(PixelOf(CellAt("A1")->Position()));
    RunUntil([&] { return StatOf<HealthAttribute>(blocker) < health; });
    // Tapping elsewhere calls the attack off, which shows as a priority of -1.
    Tap(PixelOf(CellAt("D3")->Position()));
    EXPECT_EQ(priority(), -1);

    // A second tap resumes the attack, and this time it runs until the blocker breaks and its cell
    // is empty.
    Tap(PixelOf(CellAt("A1")->Position()));
    RunUntil([&] { return CellAt("A1")->IsEmpty(); }, "the blocker to break", 30);
}

TEST_F(BoardTest, ATappedBlockerThatNoUnitReachesSaysSo)
{
    UnloadLevel();
    LoadEmptyField(3);
    // Gives an empty string when no floating text exists, so its absence can be compared like a
    // text.
    const auto callOut = [&] {
        const Ref<TextInstance> text = Find<TextInstance>();
        return text ? text->GetText()->GetText() : "";
    };
    const Ref<Unit> blocker = UnitAt("A1");
    const float health = StatOf<HealthAttribute>(blocker);
    // The character stands in the yard, far below the board.
    Tap(PixelOf(CellAt("A1")->Position()));
    RunSeconds(0.2f);
    EXPECT_EQ(callOut(), "Out of reach");
    // Long enough for the text to vanish, and for an attack to show if the tap had started one
    // after all.
    RunSeconds(3);
    EXPECT_EQ(callOut(), "");
    EXPECT_EQ(StatOf<HealthAttribute>(blocker), health);

    // With a unit close enough, the same tap gives no message and the blocker loses health.
    SpawnUnit("Katana Boy", "B2");
    Tap(PixelOf(CellAt("A1")->Position()));
    RunSeconds(0.2f);
    EXPECT_EQ(callOut(), "");
    RunUntil([&] { return StatOf<HealthAttribute>(blocker) < health; });
}

TEST_F(BoardTest, ATurretWearsThePartsOfItsLevelAndNoneOfAHigherOneEvenWhenReused)
{
    Ref<Unit> turret = SpawnUnit(kMinigun, "A3");
    SpawnUnit(kMinigun, "B3");
    // Captures turret by reference, so after turret is reassigned further down the same helper
    // looks at the new unit.
    const auto worn = [&] {
        std::vector<std::string> parts;
        for (const char* part : {"Level2", "Head/Level2", "Level3", "Head/Level3"}) {
            if (turret->GetTransform()->Find(part)->GetGameObject()->IsActiveSelf())
                parts.emplace_back(part);
        }
        return parts;
    };
    EXPECT_THAT(worn(), IsEmpty());

    DragBetween("B3", "A3");
    ASSERT_EQ(LevelOf(turret), 2);
    EXPECT_THAT(worn(), ElementsAre("Level2", "Head/Level2")) << "a merge raises the level";

    LevelAttribute& level = *turret->GetAttribute<VariablesTag, LevelAttribute>();
    // Parts add up: level 3 shows its own and keeps those of level 2. Going back to 2 must take
    // the level 3 parts off again.
    level.SetValue(3);
    EXPECT_THAT(worn(), ElementsAre("Level2", "Head/Level2", "Level3", "Head/Level3"));
    EXPECT_FLOAT_EQ(turret->GetTransform()->Find("Head/Level3")->LocalPosition().y, -0.35f);
    level.SetValue(4);
    EXPECT_EQ(worn().size(), 4u) << "a level without parts of its own changes nothing";
    level.SetValue(2);
    EXPECT_THAT(worn(), ElementsAre("Level2", "Head/Level2"));

    // Back in the pool at level 2, it must come out plain.
    const Ref<Unit> merged = turret;
    merged->AddAttribute<EffectsTag, DeathAttribute>();
    RunSeconds(1);
    // Two spawns, because the turret merged away earlier may also be waiting in the pool and come
    // out first. One of the two must be the unit that was at level 2.
    for (const std::string_view cell : {"C3", "D3"}) {
        turret = SpawnUnit(kMinigun, cell);
        EXPECT_EQ(LevelOf(turret), 1);
        EXPECT_THAT(worn(), IsEmpty()) << cell;
    }
    EXPECT_TRUE(turret == merged || UnitAt("C3") == merged) << "the merged turret is reused";
}

} // namespace
} // namespace game
