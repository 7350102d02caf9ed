/*
 * Pictures the lessons given to a new player, from the first launch to the later ones.
 * ShootAndFollow waits for the hint's hand, takes the shot and only then does what the hint asks,
 * which lets the next lesson come.
 */
#include "progression/narrative/NarrativeView.h"
#include "support/game/Learner.h"
#include "support/game/LessonGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void ShootAndFollow(LessonGame& game, const std::string& name)
{
    game.RunUntil([&] { return IsHandShowing(game); }, "a lesson's hand", 40);
    game.RunSeconds(0.9f);
    game.SaveShot("lesson-" + name);
    FollowHint(game);
}

TEST(Shots, FirstBattle)
{
    LessonGame game(SavedGame::FirstLaunch(), {.draws = true});
    game.ChooseAvatar();
    // Goes on as long as a NarrativeView is found, so the number of speeches is not fixed here.
    for (int speech = 1; game.Find<NarrativeView>(); ++speech) {
        game.RunSeconds(3.2f);
        game.SaveShot(fmt::format("dialogue-{}", speech));
        FollowHint(game);
        game.RunSeconds(0.5f);
    }
    game.RunSeconds(2);
    game.SaveShot("lesson-defend");
    ShootAndFollow(game, "card");
    game.RunSeconds(1.2f);
    game.SaveShot("lesson-walk");
    for (const char* name : {"second-card", "merge", "move"})
        ShootAndFollow(game, name);
    game.RunSeconds(1);
    game.SaveShot("lesson-done");
}

TEST(Shots, LaterLessons)
{
    for (const auto& [lesson, name] : {std::pair(kMergeLesson, "merge-again"), std::pair(kBlockerLesson, "blocker"),
                                       std::pair(kExtraUnitsLesson, "extra-unit")}) {
        // A new game for each lesson, started from the state before it, so none depends on another
        // having been played.
        LessonGame game(LessonGame::Before(lesson), {.draws = true});
        game.BringAbout(lesson);
        ShootAndFollow(game, name);
        game.SaveShot(fmt::format("lesson-{}-done", name));
    }
}

} // namespace
} // namespace game
