#include "battle/events/GameEvents.h"
#include "frame/events/EventsManager.h"
#include "support/game/MenuGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class RewardsMenu : public MenuGame {
public:
    explicit RewardsMenu(int level) : MenuGame(SavedGame::AtLevel(level), {.draws = true})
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
    RewardsMenu game(3);
    game.TapAndShoot("Case 1", "case_road");
    game.TapAndShoot("Gift/Button", "gift");
}

TEST(Shots, Shop)
{
    RewardsMenu game(3);
    game.TapAndShoot("Shop/Button", "shop");
    game.TapAndShoot("Crystal Case/Buy", "case_closed", 1.2f);
    game.TapAndShoot("Prompt", "case_opening", 0.7f);
    game.RunSeconds(0.9f);
    game.SaveShot("case_rewards");
    game.Tap("Collect");
    game.TapAndShoot("Token Pouch/Buy", "shop_sold");
}

TEST(Shots, Tasks)
{
    RewardsMenu game(6);
    game.Get<EventsManager>().Fire<GameWonEvent>();
    game.Give("Token", 4);
    game.Give("Daily Experience", 20);
    game.Tap("Tasks/Button");
    game.Tap("Milestone 1/Claim");
    game.TapAndShoot("Daily List/Claim", "tasks_daily");
    game.TapAndShoot("Other Tab", "tasks_main");
}

} // namespace
} // namespace game
