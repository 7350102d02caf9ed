/*
 * Plays a battle with random touches and checks between rounds that the board, the hand and the
 * time scale are still consistent. A round is 60 random moves, then a pause in which both fingers
 * lift and open card screens are answered. The checks run after that pause, since units and cards
 * may rightly be out of place during a drag. The loop ends early once the battle is over or a
 * check has failed.
 */
#include "battle/board/CellsController.h"
#include "battle/board/DragController.h"
#include "battle/events/GameEvents.h"
#include "battle/experience/PlayerLevelController.h"
#include "battle/flow/GameplayManager.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "engine/ui/RectTransform.h"
#include "screens/cards/GachaScreen.h"
#include "screens/hud/ExtraUnitContainer.h"
#include "screens/hud/HandLayout.h"
#include "support/game/BattleTest.h"
#include "support/game/TouchPlayer.h"

namespace game {
namespace {

/// Two fingers that press, move and lift at random, while units and card screens keep arriving.
class RoughPlay : public BattleTest {
protected:
    // The fixed seed keeps the sequence of random moves the same from run to run, so a failure can
    // be repeated.
    RoughPlay() : BattleTest(SavedGame::AtLevel(12), {.seed = 2}) {}

    // Gives an index from 0 to count - 1 for a list of that size, so the list must not be empty.
    static int Roll(std::size_t count) { return Random::Range(0, static_cast<int>(count)); }

    Vector2 AnyTarget()
    {
        const Ref<HandLayout> hand = Find<HandLayout>();
        // The emptiness check comes before the roll, so no card is picked from an empty hand. With
        // cards in hand, about half of the touches go to a card and the rest to a cell.
        if (hand && !hand->Cards().empty() && Roll(2) == 0)
            return RectOf(*hand->Cards()[Roll(hand->Cards().size())]).ScreenRect().Center();
        const CellList& cells = Find<CellsController>()->Cells();
        return PixelOf(cells[Roll(cells.size())]->Position());
    }

    void LevelUpWithExtraTurrets()
    {
        Find<PlayerLevelController>()->ForceLevelUp(false);
        // The spawns are not awaited, so they can finish in the middle of later moves.
        for (const char* id : {"Minigun Turret", "Minigun Turret", "Mortar Turret"})
            Find<UnitsController>()->SpawnUnit(id).Forget();
    }

    void Fumble()
    {
        // One move in 50 brings a level and three turrets, 17 lift a finger and 32 press
        // somewhere. The second finger is used about one time in six.
        const int move = Roll(50);
        const int finger = Roll(6) == 0;
        if (move == 0)
            LevelUpWithExtraTurrets();
        else if (move < 18)
            Lift(finger);
        else
            Press(AnyTarget(), finger);
        RunFrames(Roll(4));
    }

    void Settle()
    {
        Lift(0);
        Lift(1);
        // The wait comes first, so a screen about to open has time to appear before the loop
        // decides that no card is left to pick.
        do
            RunSeconds(0.6f);
        while (TouchPlayer(*this).PickCard());
    }

    void ExpectABoardInOrder()
    {
        const std::vector<Ref<Unit>>& listed = Find<UnitsController>()->SpawnedUnits();
        for (const Ref<Cell>& cell : Find<CellsController>()->Cells()) {
            const Ref<DraggableUnit> unit = Cast<DraggableUnit>(cell->GetUnit());
            if (!unit)
                continue;
            SCOPED_TRACE(unit->Id());
            const CellList cells = CellsOf(*unit);
            EXPECT_EQ(cells.size(), PatternOf(*unit) == PatternType::Point ? 1u : 2u);
            EXPECT_LT(Distance(unit->GetTransform()->Position(), CellsController::GetAveragePosition(cells)), 0.01f);
            // Exactly one entry: 0 would mean a unit on the board that the controller has lost, 2
            // a unit listed twice. A unit on two cells goes through these checks once for each
            // cell.
            EXPECT_EQ(std::ranges::count(listed, Ref<Unit>(unit)), 1);
            EXPECT_TRUE(unit->IsActiveAndEnabled());
            EXPECT_FALSE((unit->ContainAttribute<EffectsTag, MergingAttribute>()));
        }
        // The other direction: an active unit in the list must stand on some cell. Inactive units
        // are left out.
        for (const Ref<Unit>& unit : listed) {
            const Ref<DraggableUnit> onBoard = Cast<DraggableUnit>(unit);
            EXPECT_FALSE(onBoard && onBoard->IsActiveAndEnabled() && CellsOf(*onBoard).empty()) << unit->Id();
        }
    }
};

TEST_F(RoughPlay, LosesNoUnitAndLeavesNoDragBehind)
{
    LoadLevel(1);
    // Both counters start before the first extra turret arrives, because the hand is later
    // compared with their difference.
    const auto added = CountEvents<ExtraUnitAddedEvent>();
    const auto removed = CountEvents<ExtraUnitRemovedEvent>();
    WaitFor<GachaScreen>();
    for (int i = 0; i < 3; ++i)
        LevelUpWithExtraTurrets();
    Settle();
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 60; ++i)
            Fumble();
        Settle();
        // The checks below suppose a battle under way, so a battle that has ended stops the
        // rounds.
        if (!Get<GameplayManager>().GameplayActive())
            break;

        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Find<DragController>()->IsDragging());
        ExpectABoardInOrder();
        const auto& cards = Find<HandLayout>()->Cards();
        // If nine cards were added and four removed, the hand must show five.
        EXPECT_EQ(std::ssize(cards), *added - *removed);
        for (const Ref<ExtraUnitContainer>& card : cards)
            EXPECT_EQ(card->GetTransform()->LocalScale(), kOne);
    }
    // Makes sure that cards did leave the hand during the run. Otherwise the balance above would
    // have been tested with arrivals alone.
    EXPECT_GT(*removed, 0);
}

} // namespace
} // namespace game
