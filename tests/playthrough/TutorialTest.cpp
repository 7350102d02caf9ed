/*
 * Plays the opening tutorial and the later lessons through simulated touches, first by obeying the
 * hints and then by random fumbling. Muddle alternates Fumble with an occasional FollowHint until
 * the caller's condition holds. The tests then check that the sequence counts as passed and that
 * the game is back in free play. Restarts in between show that progress survives quitting and that
 * a finished lesson does not come back.
 */
#include "battle/board/CellsController.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "interface/buttons/Button.h"
#include "progression/narrative/NarrativeView.h"
#include "screens/results/ResultScreens.h"
#include "support/game/Learner.h"
#include "support/game/LessonGame.h"
#include "support/game/TouchPlayer.h"

#include <gmock/gmock.h>

#include <random>

namespace game {
namespace {

constexpr char kFirstBattle[] = "Initial Gameplay Tutorial";

/// Taps and drags anywhere, but mostly on and around the board.
void Fumble(Driver& game, std::mt19937& dice)
{
    // About one point in three falls anywhere in 540 by 800. The others have x from 110 to 429 and
    // y from 330 to 549.
    const auto anywhere = [&] {
        const auto roll = [&](unsigned range) { return static_cast<float>(dice() % range); };
        return dice() % 3 == 0 ? Vector2(roll(540), roll(800)) : Vector2(110 + roll(320), 330 + roll(220));
    };
    game.Press(anywhere());
    if (dice() % 2 == 0)
        game.SlideTo(anywhere(), 0.1f);
    game.Lift();
    game.RunFrames(static_cast<int>(dice() % 12));
}

/// Fumbles throughout, and takes a hint only now and then.
void Muddle(LessonGame& game, std::mt19937& dice, const std::function<bool()>& isDone)
{
    // The condition is checked before the first move, so nothing is touched if it already holds.
    // Counting starts at 1, which puts the first hint after the tenth fumble. At move 600 the
    // assertion leaves Muddle alone, and the calling test carries on.
    for (int move = 1; !isDone(); ++move) {
        ASSERT_LT(move, 600) << "the game is stuck";
        Fumble(game, dice);
        if (move % 10 == 0)
            FollowHint(game);
    }
}

TEST(Playthrough, TutorialFollowedByItsHints)
{
    LessonGame game;
    game.ChooseAvatar();
    TouchPlayer(game, {.picksCards = false, .usesHand = false, .merges = false, .tapsBlockers = false})
        .PlayUntil([&] { return game.HasPassed(kFirstBattle); }, 90);

    game.ExpectFreePlay();
    EXPECT_EQ(game.Find<UnitsController>()->SpawnedUnits().size(), 1u);
    const Ref<Unit> turret = game.Find<Cell>("Board/A2")->GetUnit();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's own arguments.
    EXPECT_EQ((turret->GetValueOr<VariablesTag, LevelAttribute>()), 2);
    EXPECT_TRUE(game.IsVisible("Pause"));

    TouchPlayer(game).PlayUntil<WinScreen>(180);
    game.LeaveResult();
    game.Restart();
    game.WaitForMenu();
}

TEST(Playthrough, LaterLessonsPlayOnce)
{
    for (const LaterLesson& lesson : kLaterLessons) {
        SCOPED_TRACE(lesson.name);
        LessonGame game(LessonGame::Before(lesson));
        game.BringAbout(lesson);
        game.WaitForHand();
        // While the hand is showing, the lesson holds the game's time at zero and locks the pause
        // button. Following the hint must undo both.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(game.Find<Button>("Pause")->IsInteractable());
        FollowHint(game);
        EXPECT_TRUE(game.HasPassed(lesson.SequenceId()));
        game.ExpectFreePlay();

        game.Restart();
        game.BringAbout(lesson);
        // The same trigger is given again, with 2.5 seconds for the lesson to appear in if it were
        // going to repeat.
        game.RunSeconds(2.5f);
        game.ExpectFreePlay();
    }
}

TEST(Playthrough, TutorialSurvivesWrongTapsAndRestarts)
{
    // The seed also picks the quitting moment and the later lesson, both at seed - 1, so a fourth
    // seed would need a fourth entry in quitsWhen.
    for (const std::uint32_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        std::mt19937 dice(seed);
        LessonGame game(SavedGame::FirstLaunch(), {.seed = seed});
        const auto hasPassed = [&] { return game.HasPassed(kFirstBattle); };
        game.ChooseAvatar();

        // Quits in the dialogue, in the merge lesson, or with the lessons over but the battle not yet won.
        const std::function<bool()> quitsWhen[] = {
            [&] { return Time::UnscaledElapsed() > 4; },
            [&] { return game.Find<CellsController>()->Cells().size() == 2; },
            hasPassed,
        };
        Muddle(game, dice, quitsWhen[seed - 1]);
        game.Restart();
        const Ref<Cell> goal = game.WaitFor("Board/A2")->GetComponent<Cell>();
        Muddle(game, dice, [&] { return !goal->IsEmpty(); });
        // The wait above is for a unit in A2, not for the passing mark, so two frames run before
        // the mark is checked.
        game.RunFrames(2);
        EXPECT_TRUE(hasPassed());
        game.ExpectFreePlay();

        const LaterLesson& lesson = kLaterLessons.at(seed - 1);
        game.Restart(LessonGame::Before(lesson));
        game.BringAbout(lesson);
        Muddle(game, dice, [&] { return game.HasPassed(lesson.SequenceId()); });
        game.RunFrames(2);
        game.ExpectFreePlay();
    }
}

} // namespace
} // namespace game
