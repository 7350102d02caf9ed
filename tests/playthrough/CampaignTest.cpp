/*
 * Plays the game as a user would, from menu through battle and result back to the menu, and checks
 * what is shown, paid and saved. MenuGame runs the game and taps its buttons, TouchPlayer fights
 * the battles, and Restart shows what outlives a session. Steps depend on the screen that is open,
 * so a test waits for the menu before it taps there.
 */
#include "attributes/values/Characteristics.h"
#include "battle/levels/LevelsManager.h"
#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "screens/results/ResultScreens.h"
#include "screens/unlock/UnlockScreen.h"
#include "support/game/BattleTest.h"
#include "support/game/MenuGame.h"
#include "support/game/TouchPlayer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void WinTheSelectedLevel(MenuGame& game)
{
    game.StartBattle();
    TouchPlayer(game).PlayUntil<WinScreen>();
    game.LeaveResult();
}

void Quit(MenuGame& game)
{
    TouchPlayer(game).PlayFor(6);
    game.Tap("Pause");
    game.Tap("Buttons/Home");
    game.Tap("Leave");
    game.WaitForMenu();
}

float DamageInBattle(MenuGame& game, const std::string& unitId)
{
    // Needs a running battle. The unit is spawned anew, so its damage reflects the upgrades owned
    // by then.
    const Ref<Unit> unit = game.Await(game.Find<UnitsController>()->SpawnUnit(unitId));
    game.RunFrames(5);
    return StatOf<DamageAttribute>(unit);
}

TEST(Playthrough, FirstLaunchToFirstWin)
{
    MenuGame game;
    game.Tap("Girl");
    game.Tap("Confirm");
    // A first launch goes from the choice of hero straight into a fight, with no menu in between.
    // Winning it does not use up level 1, which is still the one selected afterwards.
    TouchPlayer(game).PlayUntil<WinScreen>();
    game.WaitFor("Continue");
    EXPECT_EQ(game.TextOf("Reward/Amount"), "+100");

    game.LeaveResult();
    EXPECT_GE(game.Balance("Coins"), 100);
    EXPECT_EQ(game.TextOf("Top Bar/Coins/Amount"), std::to_string(game.Balance("Coins")));
    EXPECT_EQ(game.TextOf("Level Name"), "1. Sunny Meadow");
    game.StartBattle();
    EXPECT_EQ(game.Get<LevelsManager>().GetTotalLevelFromSelected(), 1);
}

TEST(Playthrough, LosingPaysAndKeepsTheLevel)
{
    MenuGame game(SavedGame::AtLevel(12));
    game.WaitForMenu();
    game.StartBattle();
    // Without hand or merges the player is meant to lose; the assertion below confirms that the
    // result is a loss.
    TouchPlayer(game, {.usesHand = false, .merges = false}).PlayUntil<ResultScreen>();
    ASSERT_TRUE(game.Find<LoseScreen>());
    game.WaitFor("Continue");
    // stoi accepts the leading plus sign, so "+100" would read as 100.
    const int paid = std::stoi(game.TextOf("Reward/Amount"));
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(game.Logs().Contains("level 12 lost"));

    game.LeaveResult();
    EXPECT_GE(game.Balance("Coins"), paid);
    EXPECT_EQ(game.TextOf("Level Name"), "12. Eternal Frost");
    EXPECT_FALSE(game.TextOf("Best Wave").starts_with("Best wave: 0"));
}

TEST(Playthrough, ProgressSurvivesARestart)
{
    MenuGame game(SavedGame::AfterTutorial());
    game.WaitForMenu();
    WinTheSelectedLevel(game);
    const int coins = game.Balance("Coins");
    EXPECT_GE(coins, 100);

    game.Restart();
    game.WaitForMenu();
    game.RunSeconds(4);
    game.Tap("Claim");
    // The claim pays in tokens, so the coins must match the sum from before the restart exactly.
    EXPECT_EQ(game.Balance("Coins"), coins);
    EXPECT_EQ(game.Balance("Token"), 5);
    EXPECT_EQ(game.TextOf("Level Name"), "2. Breezy Meadow");
    game.Tap("Home Panel/Previous");
    EXPECT_EQ(game.TextOf("Best Wave"), "Best wave: 5/5");
}

TEST(Playthrough, QuitFromPauseThenFightAgain)
{
    MenuGame game(SavedGame::AfterTutorial());
    game.WaitForMenu();
    game.StartBattle();
    Quit(game);
    EXPECT_EQ(game.TextOf("Level Name"), "1. Sunny Meadow");

    // Fought in the same session as the abandoned battle, so anything left over from that one
    // would get in the way here.
    WinTheSelectedLevel(game);
    EXPECT_EQ(game.TextOf("Level Name"), "2. Breezy Meadow");
}

TEST(Playthrough, UpgradesMakeTheNextBattleStronger)
{
    MenuGame game(SavedGame::AtLevel(5));
    game.Give("Coins", 950);
    game.Give("Token", 10);
    game.WaitForMenu();
    game.StartBattle();
    const float before = DamageInBattle(game, "Katana Boy");
    game.Restart();
    game.WaitForMenu();

    game.Tap("Deck Tab");
    game.Tap("Card 1");
    game.Tap("Pop-up/Buy");
    game.Tap("Pop-up/Close");
    game.Tap("Upgrade Tab");
    for (int level = 0; level < 10; ++level) {
        game.Tap("Power/Buy");
        game.RunSeconds(0.2f);
    }
    game.RunSeconds(3);
    // The card and the ten steps use up both currencies; with no negative balance, a sum of 0
    // means that each is 0.
    EXPECT_EQ(game.Balance("Coins") + game.Balance("Token"), 0);
    EXPECT_EQ(game.TextOf("Slot 1/Step"), "15");
    EXPECT_EQ(game.TextOf("Power/Damage/Amount"), "150 <color=#00FF26>+5");

    game.Tap("Home Tab");
    game.StartBattle();
    // Half from the ten steps, and a tenth each from the card and from the heroes' talent.
    EXPECT_GE(DamageInBattle(game, "Katana Boy"), before * 1.69f);
}

TEST(Playthrough, UnlockIsShownUntilClaimed)
{
    MenuGame game(SavedGame::AtLevel(2));
    game.WaitForMenu();
    game.StartBattle();
    game.EndBattle(true);
    game.RunSeconds(0.5f);

    for (int visit = 0; visit < 2; ++visit) {
        // Restarts from the result screen without leaving it, so the unlock must be saved by then.
        // The second visit shows that merely seeing the screen does not count as claiming.
        game.Restart();
        game.WaitForMenu();
        ASSERT_TRUE(game.Find<UnlockScreen>());
        EXPECT_EQ(game.TextOf("Name Panel"), "Kunai Girl");
    }
    game.RunSeconds(4);
    game.Tap("Row/Skill");
    game.RunFrames(2);
    EXPECT_EQ(game.TextOf("Info/Name"), "Kunai Rain");
    game.Tap("Claim");

    game.Restart();
    game.WaitForMenu();
    EXPECT_FALSE(game.Find<UnlockScreen>());
}

} // namespace
} // namespace game
