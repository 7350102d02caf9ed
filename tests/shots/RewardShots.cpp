/*
 * Pictures the gifts, cases, shop and tasks of the menu. RewardsMenu opens a saved game at a
 * chosen level, waits for the menu and only then gives coins, and TapAndShoot takes a picture a
 * set time after a tap. The steps of a test build on each other, so a tap finds its target only if
 * the earlier ones have led to the right screen.
 */
#include "battle/events/GameEvents.h"
#include "frame/events/EventsManager.h"
#include "support/game/MenuGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class RewardsMenu : public MenuGame {
public:
    explicit RewardsMenu(int level, Vector2Int screenSize = {540, 960})
        : MenuGame(SavedGame::AtLevel(level), {.screenSize = screenSize, .draws = true})
    {
        WaitForMenu();
        Give("Coins", 840);
    }

    void TapAndShoot(std::string_view target, const std::string& name, float seconds = 0.6f)
    {
        Tap(target);
        RunSeconds(seconds);
        SaveShot(name);
    }
};

TEST(Shots, CaseRoadAndGift)
{
    RewardsMenu game(5);
    game.Tap("Case 1");
    game.RunSeconds(2);
    game.TapAndShoot("Case 3", "case_road", 0.55f);
    game.TapAndShoot("Case 2", "case_road_sliding", 1.15f);
    game.TapAndShoot("Gift/Button", "gift");
}

// The hand that points at "Start" after a while stays behind the gift, as the rest of the menu does.
TEST(Shots, GiftOverTheHint)
{
    RewardsMenu game(1);
    game.RunSeconds(9);
    game.SaveShot("menu_hint");
    game.TapAndShoot("Gift/Button", "gift_over_hint");
}

TEST(Shots, Shop)
{
    RewardsMenu game(3);
    game.TapAndShoot("Shop/Button", "shop");
    game.TapAndShoot("Crystal Case/Buy", "case_closed", 1.2f);
    game.TapAndShoot("Prompt", "case_opening", 0.7f);
    // Together with the 0.7 seconds before the last shot, this makes 1.6 seconds since the prompt
    // was tapped.
    game.RunSeconds(0.9f);
    game.SaveShot("case_rewards");
    game.Tap("Collect");
    game.TapAndShoot("Token Pouch/Buy", "shop_sold");
}

TEST(Shots, ShopOnOtherScreens)
{
    for (const auto& [shape, size] : {std::pair("tall", Vector2Int(412, 960)), {"wide", Vector2Int(720, 960)}}) {
        RewardsMenu game(3, size);
        game.TapAndShoot("Shop/Button", fmt::format("shop_{}", shape));
        game.TapAndShoot("Wooden Case/Buy", fmt::format("case_{}", shape), 1.2f);
    }
}

TEST(Shots, Tasks)
{
    RewardsMenu game(6);
    // The win, the tokens and the experience come before the board is opened, so that it has
    // something to claim.
    game.Get<EventsManager>().Fire<GameWonEvent>();
    game.Give("Token", 4);
    game.Give("Daily Experience", 20);
    game.Tap("Tasks/Button");
    game.Tap("Milestone 1/Claim");
    game.TapAndShoot("Daily List/Claim", "tasks_daily");
    game.TapAndShoot("Other Tab", "tasks_main");
    game.Drag(Vector2(200, 200), Vector2(200, 500));
    // Lets the list come to rest after the drag.
    game.RunSeconds(1.5f);
    game.SaveShot("tasks_scrolled");
}

TEST(Shots, TasksUnderAClockTurnedBack)
{
    RewardsMenu game(6);
    game.SkipTime(-TimeSpan::FromHours(5));
    // The clock is set back while the game is up, and the restart then makes it begin anew at the
    // earlier time.
    game.Restart();
    game.WaitForMenu();
    game.TapAndShoot("Tasks/Button", "tasks_clock_back"); // the period ends in 29 hours, and the timer says so
}

TEST(Shots, TasksRenewedWhileOpen)
{
    RewardsMenu game(6);
    game.Get<EventsManager>().Fire<GameWonEvent>();
    game.Tap("Tasks/Button");
    game.RunSeconds(0.6f);
    // Skipped while the board is open; time has to run afterwards for the board to take up the new
    // day.
    game.SkipTime(TimeSpan::FromDays(1));
    game.RunSeconds(0.6f);
    game.SaveShot("tasks_renewed"); // a fresh board, nothing to claim, and a full day on the timer
}

} // namespace
} // namespace game
