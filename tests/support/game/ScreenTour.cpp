/*
 * Drives two games, one after the other, through the menus and a battle, and hands each screen to
 * the visitor by name. A first launch shows the avatar choice; a game with a level 6 save does the
 * rest. The order of steps matters, since each tap starts from the screen that the last step left.
 */
#include "support/game/ScreenTour.h"

#include "screens/hud/GameplayScreen.h"
#include "support/game/TouchPlayer.h"

namespace game {

void TourMainScreens(Vector2Int screenSize, bool draws,
                     const std::function<void(MenuGame& game, std::string_view screen)>& visit)
{
    const DriverSettings settings{.screenSize = screenSize, .draws = draws};
    const auto settle = [&](MenuGame& game, std::string_view screen, float seconds = 1) {
        game.RunSeconds(seconds);
        visit(game, screen);
    };
    {
        // This game ends with the block, before the second one is made.
        MenuGame game(SavedGame::FirstLaunch(), settings);
        game.Tap("Girl");
        settle(game, "avatar_choice");
    }

    MenuGame game(SavedGame::AtLevel(6).With("Player Name", "Ada"), settings);
    game.WaitForMenu();
    game.Give("Coins", 840);
    game.Give("Token", 35);
    settle(game, "menu_home");
    for (const auto& [tab, screen] : {std::pair("Deck Tab", "menu_deck"), {"Upgrade Tab", "menu_upgrades"}}) {
        game.Tap(tab);
        settle(game, screen);
    }
    game.Tap("Home Tab");
    for (const auto& [button, screen] : {std::pair("Shop/Button", "shop"), {"Tasks/Button", "tasks"}}) {
        game.Tap(button);
        settle(game, screen);
        game.Tap("Window/Close");
    }

    game.StartBattle();
    settle(game, "card_choice", 1.5f);
    TouchPlayer player(game);
    player.PickCard();
    player.PlayFor(20);
    // Twenty seconds of play may end on another screen, so play goes on until this one is found.
    player.PlayUntil<GameplayScreen>();
    settle(game, "battle", 0);
    game.Tap("Pause");
    settle(game, "pause", 0.5f);
    game.Tap("Resume");
    game.EndBattle(true);
    settle(game, "won", 5.8f);
}

} // namespace game
