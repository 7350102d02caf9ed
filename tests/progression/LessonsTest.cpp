/*
 * Plays the tutorial lessons in a simulated game and disturbs them to see how they give way. Most
 * tests load a save from just before a lesson, bring about the situation that starts it, and then
 * end the battle, kill a blocker or take away what the lesson needs. A lesson has a delay before
 * its hand shows, so the moment of the disturbance matters: tests act at once to hit the delay, or
 * wait for the hand first. The outcome is read from the overlay, the hand and whether the sequence
 * counts as passed.
 */
#include "attributes/bag/AttributableIds.h"
#include "battle/board/CellsController.h"
#include "battle/events/GameEvents.h"
#include "battle/field/BlockerSelectionController.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/events/EventsManager.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/hud/ExtraUnitContainer.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/hud/HandLayout.h"
#include "screens/results/ResultScreens.h"
#include "screens/tutorial/TutorialGameplayScreen.h"
#include "support/game/BattleTest.h"
#include "support/game/Learner.h"
#include "support/game/LessonGame.h"
#include "support/game/Strike.h"

namespace game {
namespace {

/// Loses the battle in a lesson's start delay, or once its hand is up, and checks that nothing of the lesson is left.
void LoseDuringLesson(LessonGame& game, const std::string& sequenceId, bool isTimeStopped)
{
    if (isTimeStopped)
        game.WaitForHand();
    // Taken before the loss, so that the very button the lesson had disabled is checked once the
    // result is up.
    const Ref<Button> pause = game.Find<Button>("Pause");

    game.Get<EventsManager>().Fire<GameLostEvent>();
    game.WaitFor<LoseScreen>();
    // Matters when the hand was up: the lesson had stopped time and must let it run again.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(game.Find<TutorialGameplayScreen>(), nullptr);
    EXPECT_TRUE(pause->IsInteractable());
    EXPECT_FALSE(game.HasPassed(sequenceId));
}

TEST(Lessons, ABattleThatEndsDuringOneGoesOnToItsResult)
{
    for (const bool isTimeStopped : {false, true}) {
        const std::string moment = isTimeStopped ? ", hand up" : ", in its delay";
        // Every lesson gets a game of its own, as a lost battle could not serve the next one.
        for (const LaterLesson& lesson : kLaterLessons) {
            SCOPED_TRACE(lesson.name + moment);
            LessonGame game(LessonGame::Before(lesson));
            game.BringAbout(lesson);
            LoseDuringLesson(game, lesson.SequenceId(), isTimeStopped);
        }

        SCOPED_TRACE("first merge" + moment);
        // The first merge has no save to start from here: it is reached by playing from the very
        // beginning up to the first unit and adding another.
        LessonGame game;
        game.Await(game.PlayToFirstUnit()->SpawnUnit("Minigun Turret"));
        LoseDuringLesson(game, "Initial Gameplay Tutorial", isTimeStopped);
    }
}

TEST(Lessons, AThirdTurretDoesNotStartTheFirstMergeTwice)
{
    LessonGame game;
    const Ref<UnitsController> units = game.PlayToFirstUnit();
    game.RunSeconds(1);
    const Ref<Button> pause = game.Find<Button>("Pause");
    EXPECT_FALSE(pause->IsInteractable()) << "the HUD started afresh with it";
    EXPECT_LT(pause->GetComponent<CanvasGroup>()->Alpha(), 1) << "it looks as if it could be pressed";
    game.Await(units->SpawnUnit("Minigun Turret"));
    // Arrives while the first merge is already under way, and must not set it off again.
    game.Await(units->SpawnUnit("Fireball Turret"));

    // The lesson has two hints. If it had started twice, it would still be going after them and
    // the check for free play would fail.
    for (int hint = 0; hint < 2; ++hint) {
        game.WaitForHand();
        EXPECT_FALSE(game.Find<Button>("Pause")->IsInteractable());
        FollowHint(game);
    }
    game.ExpectFreePlay();
    EXPECT_EQ(pause->GetComponent<CanvasGroup>()->Alpha(), 1);

    EXPECT_TRUE(game.Find<TutorialGameplayScreen>()) << "the finished lesson keeps its overlay until it goes";
    game.Get<EventsManager>().Fire<GameLostEvent>();
    game.WaitFor<LoseScreen>();
    EXPECT_FALSE(game.Find<TutorialGameplayScreen>());
}

TEST(Lessons, MergingTwoCellTurretsLeavesEveryCellInPlay)
{
    LessonGame game(LessonGame::Before(kMergeLesson));
    game.BringAbout(kMergeLesson, "Mortar Turret");
    game.WaitForHand();
    // The board must still list its four cells while the hand points at turrets brought in by name
    // in place of the default.
    EXPECT_EQ(game.Find<CellsController>()->Cells().size(), 4u);
    FollowHint(game);
    game.ExpectFreePlay();
}

TEST(Lessons, OnlyALivingBlockerIsPointedAt)
{
    // Kills the units in the given cells straight after the lesson is set off, before its hand can
    // show. The damage is far beyond what a blocker should survive.
    const auto breakBlockers = [](LessonGame& game, std::initializer_list<std::string_view> cells) {
        game.BringAbout(kBlockerLesson);
        for (const std::string_view cell : cells)
            Strike(game.Find<Cell>(cell)->GetUnit()->GetGameObject(), 1e6f);
    };
    LessonGame game(LessonGame::Before(kBlockerLesson));
    breakBlockers(game, {"Board/A1", "Board/D2"});
    game.RunSeconds(2);
    game.ExpectFreePlay();
    EXPECT_NE(game.Find<BlockerSelectionController>(), nullptr);
    // With both blockers dead there was nothing to point at. The lesson is not counted as passed,
    // so it can come again after the restart below, where D2 is left alive.
    EXPECT_FALSE(game.HasPassed(kBlockerLesson.SequenceId()));

    game.Restart();
    breakBlockers(game, {"Board/A1"});
    game.WaitForHand();
    FollowHint(game);
    EXPECT_TRUE(game.HasPassed(kBlockerLesson.SequenceId()));
    EXPECT_TRUE(game.IsVisible("Mask"));
    // Following the hint has passed the lesson, but the mask stays until the blocker it points at
    // is dead.
    Strike(game.Find<Cell>("Board/D2")->GetUnit()->GetGameObject(), 1e6f);
    game.RunFrames(2);
    EXPECT_EQ(game.Find<TutorialGameplayScreen>(), nullptr);
}

TEST(Lessons, TheExtraUnitWaitsForAnotherChanceIfItsPlaceIsTaken)
{
    LessonGame game(LessonGame::Before(kExtraUnitsLesson));
    game.BringAbout(kExtraUnitsLesson, "Katana Boy"); // heroes do not merge, so only a free cell will do
    Strike(game.Find<Cell>("Board/A2")->GetUnit()->GetGameObject(), 1e6f);
    game.WaitFor<TutorialGameplayScreen>();
    // Spawned during the delay, the turret takes the cell that the blocker's death has just freed,
    // so the extra unit has nowhere to go.
    const Ref<Unit> intruder = game.Await(game.Find<UnitsController>()->SpawnUnit("Lightning Turret"));
    game.RunSeconds(2);
    game.ExpectFreePlay();
    EXPECT_EQ(game.Find<TutorialGameplayScreen>(), nullptr);

    game.Find<Cell>("Board/A2")->ResetUnit();
    intruder->Release();
    // With A2 cleared again, a further blocker kill is what gives the lesson its second chance.
    game.Get<EventsManager>().Fire<BlockerKilledEvent>();
    game.WaitForHand();
    EXPECT_TRUE(game.IsVisible("Place"));
    FollowHint(game);
    EXPECT_TRUE(game.HasPassed(kExtraUnitsLesson.SequenceId()));
}

TEST(Lessons, AnExtraUnitWhoseCardHasGoneIsNotTaught)
{
    LessonGame game(LessonGame::Before(kExtraUnitsLesson));
    game.BringAbout(kExtraUnitsLesson, "Katana Boy");
    // Every card is taken from the hand as a drag takes it, and put away elsewhere: their ids stay recorded.
    const Ref<HandLayout> hand = game.Find<GameplayScreen>()->GetHandLayout();
    ASSERT_NE(hand->FindCard("Katana Boy"), nullptr);
    // Goes through a copy, because releasing a card takes it out of the hand's own list.
    for (const Ref<ExtraUnitContainer>& card : std::vector(hand->Cards())) {
        game.Await(game.Find<UnitsController>()->SpawnExtraUnit(IdOf(*Cast<IAttributable>(card->LastData()))))
            ->Release();
        card->Release();
    }
    game.RunFrames(2);
    ASSERT_TRUE(hand->Cards().empty());
    // This frees a cell, so the missing card is the one thing left to hold the lesson back.
    Strike(game.Find<Cell>("Board/A2")->GetUnit()->GetGameObject(), 1e6f);
    game.RunSeconds(3);
    game.ExpectFreePlay();
    EXPECT_EQ(game.Find<TutorialGameplayScreen>(), nullptr);
    EXPECT_FALSE(game.HasPassed(kExtraUnitsLesson.SequenceId()));
}

TEST(Lessons, AHintStoppedWhileFadingInDoesNotMoveTheNextOnesHand)
{
    BattleGame game;
    game.LoadEmptyField(3);
    const auto overlay = game.Await(game.Get<UiManager>().ShowUiElement<TutorialGameplayScreen>(1));
    overlay->ShowDragMove(game.CellAt("A3"), game.CellAt("D3"));
    // Three frames in, the drag hint is still fading in when it is stopped.
    game.RunFrames(3);
    overlay->StopMoveDrag();
    overlay->ShowBlocker(game.CellAt("A1")->GetUnit());

    const Gesture gesture = WatchHand(game);
    // A hand that points at a blocker stands still. Different ends would mean that the stopped
    // drag from A3 to D3 was still moving it.
    EXPECT_EQ(gesture.from, gesture.to);
    EXPECT_NEAR(Distance(gesture.to, Driver::PixelOf(game.CellAt("A1")->Position())), 20, 1);
}

TEST(Lessons, TheMenusHintWaitsForTheLessonsAndGoesWithAClick)
{
    MenuGame game(SavedGame::AfterTutorial());
    // Added before the restart, so that the game starts with this tour of two steps as its only
    // lesson.
    game.AddContent("configs/tutorial.json", R"({"type": "TutorialConfig", "_tutorialDatabaseKey": "Tutorial",
        "_tutorialSequences": [{"_id": "Tour", "_tutorialSteps": ["First", "Last"]}]})");
    game.Restart();
    game.WaitForMenu();
    game.Get<TutorialManager>().CompleteTutorialStep("First");
    game.RunSeconds(9);
    game.Get<TutorialManager>().CompleteTutorialStep("Last");
    game.RunSeconds(7);
    // 16 seconds have passed in the menu, but only 7 since the last step. The hint's wait counts
    // from the end of the lessons, so it is not due yet.
    EXPECT_FALSE(game.IsVisible("Start Hint/Hand"));
    game.WaitFor("Start Hint/Hand", 2);
    game.Tap("Home Panel/Start");
    EXPECT_FALSE(game.IsVisible("Start Hint/Hand"));
}

TEST(Lessons, TheMenusHintStaysBehindAPopUpThatCoversItsButton)
{
    MenuGame game(SavedGame::AfterTutorial());
    game.WaitForMenu();
    game.WaitFor("Start Hint/Hand", 10);
    game.Tap("Gift/Button");
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.IsVisible("Start Hint/Hand"));
    game.Tap("Close");
    // Closing the pop-up is enough to bring the hint back; the button need not be touched.
    game.WaitFor("Start Hint/Hand", 2);
}

} // namespace
} // namespace game
