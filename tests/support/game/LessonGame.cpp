/*
 * Brings the game to the moment before a lesson and checks the state after it. `Before` makes the
 * save to start from, `BringAbout` plays from the menu to the lesson's conditions, and
 * `ExpectFreePlay` asserts that the player has control again. `TouchPlayer` does the playing in
 * between.
 */
#include "support/game/LessonGame.h"

#include "battle/board/DragController.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "interface/buttons/Button.h"
#include "progression/narrative/NarrativeView.h"
#include "progression/tutorial/TutorialManager.h"
#include "support/game/Learner.h"
#include "support/game/TouchPlayer.h"

#include <gtest/gtest.h>

namespace game {

SavedGame LessonGame::Before(const LaterLesson& lesson)
{
    return SavedGame::AtLevel(lesson.level).With("Tutorial", R"(["Opening Dialogue", "Initial Gameplay Tutorial"])");
}

void LessonGame::ChooseAvatar()
{
    Tap("Girl");
    Tap("Confirm");
    WaitFor<NarrativeView>();
}

Ref<UnitsController> LessonGame::PlayToFirstUnit()
{
    ChooseAvatar();
    const Ref<UnitsController> units = Find<UnitsController>();
    TouchPlayer(*this).PlayUntil([&] { return !units->SpawnedUnits().empty(); }, 30);
    return units;
}

void LessonGame::BringAbout(const LaterLesson& lesson, const std::string& turret)
{
    const auto give = [&] { return Await(Find<UnitsController>()->SpawnUnit(turret)); };
    TouchPlayer player(*this);
    WaitForMenu();
    StartBattle();

    // Turrets are given until one comes back inactive, which is taken to mean that the board has
    // no room left.
    if (lesson.name == kExtraUnitsLesson.name) {
        while (give()->IsActiveAndEnabled()) {
        }
    }
    player.PickCard();
    if (lesson.name == kMergeLesson.name) {
        // Each pair is merged before the next is given, so two merges are made; the pause lets the
        // units land first.
        for (int pair = 0; pair < 2; ++pair) {
            give();
            give();
            RunSeconds(0.5f);
            player.Merge();
        }
    }
}

void LessonGame::WaitForHand()
{
    RunUntil([this] { return IsHandShowing(*this); }, "a lesson's hand");
}

bool LessonGame::HasPassed(const std::string& sequenceId) const
{
    return Get<TutorialManager>().IsTutorialSequenceCompleted(sequenceId);
}

void LessonGame::ExpectFreePlay()
{
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsHandShowing(*this));
    EXPECT_NE(Find<DragController>(), nullptr);
    EXPECT_TRUE(Find<Button>("Pause")->IsInteractable());
    // Cells run from A1 to D3, four letters by three numbers, which makes 12.
    EXPECT_EQ(std::ranges::count_if(Find<CellsController>()->Cells(), &Cell::IsActive), 12);
}

} // namespace game
