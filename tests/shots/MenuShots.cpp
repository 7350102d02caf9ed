/*
 * Pictures the menu and the screens reached from it, from the choice of an avatar to the results
 * of a battle. The tests prepare a saved game in the state they want, open it with MenuGame, tap
 * their way to a screen and call Shoot, which lets time pass before the picture. That time decides
 * what is caught, since some screens are shot both in motion and at rest.
 */
#include "economy/gacha/GachaManager.h"
#include "screens/results/ResultScreens.h"
#include "screens/startup/LoadingScreen.h"
#include "support/game/MenuGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void Shoot(Driver& game, const std::string& name, float afterSeconds = 1)
{
    game.RunSeconds(afterSeconds);
    game.SaveShot(name);
}

TEST(Shots, AvatarChoice)
{
    MenuGame game(SavedGame::FirstLaunch(), {.draws = true});
    game.Tap("Girl");
    Shoot(game, "avatar_choice");
}

TEST(Shots, Menu)
{
    MenuGame game(SavedGame::AtLevel(6).With("Player Name", "Ada"), {.draws = true});
    game.Give("Coins", 2400);
    game.Give("Token", 35);
    // Comes before WaitForMenu, so that the loading screen is what the picture shows.
    Shoot(game, "loading");
    game.WaitForMenu();
    Shoot(game, "menu_home");

    game.Tap("Deck Tab");
    Shoot(game, "menu_deck");
    game.Tap("Card 2");
    game.Tap("Pop-up/Buy");
    Shoot(game, "menu_deck_upgrade", 0.2f);

    game.Tap("Upgrade Tab");
    for (int level = 1; level <= 10; ++level) {
        game.Tap("Power/Buy");
        game.RunSeconds(0.3f);
        // Seven of the ten purchases are done at this point; the other three lead up to the
        // turning page shot after the loop.
        if (level == 7) {
            game.Tap("Slot 2/Medal");
            Shoot(game, "menu_talents");
        }
    }
    Shoot(game, "menu_talents_turning", 1.3f);
    // Shoot waits another second by default, so this is 2.3 seconds after the loop, when the page
    // has turned.
    Shoot(game, "menu_talents_turned");
}

TEST(Shots, MenuWithTheLongestName)
{
    // Nine of the widest letters and a ten-letter name, both cut to the eight that the field can show.
    for (const auto& [name, picture] :
         {std::pair("\u6f22\u6f22\u6f22\u6f22\u6f22\u6f22\u6f22\u6f22\u6f22", "menu_name_wide"),
          {"Wilhelmina", "menu_name_latin"}}) {
        MenuGame game(SavedGame::AtLevel(14)
                          .With("Levels", R"({"Tutorial": 1, "Base": 12, "Loop": 2147483647})")
                          .With("Player Name", name),
                      {.draws = true});
        game.WaitForMenu();
        game.Logs().TakeErrors();
        Shoot(game, picture);
    }
}

TEST(Shots, TalentPathsLastPages)
{
    MenuGame game(SavedGame::AtLevel(6).With("Upgrades", R"({"General Upgrade": 100})"), {.draws = true});
    game.Give("Coins", 1'000'000);
    game.WaitForMenu();
    game.Tap("Upgrade Tab");
    // The save already has 100 levels, so the counter is the level that the purchase reaches: the
    // first buys 101 and the last 120.
    for (int level = 101; level <= 120; ++level) {
        game.Tap("Power/Buy");
        game.RunSeconds(0.3f);
        if (level == 110)
            Shoot(game, "menu_talents_last_turning", 1.5f);
        // Level 110 is shot twice, while turning and again 2 seconds later; level 120 only once.
        if (level == 110 || level == 120)
            Shoot(game, fmt::format("menu_talents_{}", level), 2);
    }
}

TEST(Shots, MenuOnOtherScreens)
{
    for (const auto& [shape, size] : {std::pair("tall", Vector2Int(412, 960)), {"wide", Vector2Int(720, 960)}}) {
        MenuGame game(SavedGame::AtLevel(6), {.screenSize = size, .draws = true});
        game.WaitForMenu();
        Shoot(game, fmt::format("menu_home_{}", shape));
        game.Tap("Deck Tab");
        game.Tap("Card 1");
        Shoot(game, fmt::format("menu_deck_{}", shape));
        game.Tap("Pop-up/Close");
        game.Tap("Upgrade Tab");
        game.Tap("Slot 2/Medal");
        Shoot(game, fmt::format("menu_talents_{}", shape));
        // Back to the home tab first, with a second to settle, because the tasks are opened from
        // there.
        game.Tap("Home Tab");
        game.RunSeconds(1);
        game.Tap("Tasks/Button");
        Shoot(game, fmt::format("tasks_{}", shape));
    }
}

TEST(Shots, Unlock)
{
    MenuGame game(SavedGame::AtLevel(3), {.draws = true});
    // Registered before the menu comes up, so that the unlock is already waiting when it does.
    game.Get<GachaManager>().RegisterGachaUnlock("Kunai Girl");
    game.WaitForMenu();
    Shoot(game, "unlock", 4);
    game.Tap("Claim");
    game.Tap("Deck Tab");
    Shoot(game, "menu_locked_deck");
}

TEST(Shots, Results)
{
    MenuGame game(SavedGame::AfterTutorial(), {.draws = true});
    game.WaitForMenu();
    game.StartBattle();
    game.EndBattle(false);
    Shoot(game, "result_lost", 5);
    game.LeaveResult();
    game.StartBattle();
    game.EndBattle(true);
    Shoot(game, "result_cheer", 1.8f);
    // Counted from the shot above, so the two waits make 5.8 seconds in all.
    Shoot(game, "result_won", 4);
}

} // namespace
} // namespace game
