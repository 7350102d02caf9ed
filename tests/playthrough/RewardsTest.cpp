/*
 * Plays through the rewards outside battle, namely road cases, a gift, shop offers and daily and
 * main tasks, and checks that each pays once. Balances are compared with running totals after
 * purchases, impatient double taps, a lost fight and a restart. For the tasks the clock is moved
 * forward by hours, first within the day and then past its end, to see what is kept and what is
 * renewed.
 */
#include "engine/ui/Text.h"
#include "screens/cases/OpenCaseScreen.h"
#include "screens/offers/OfferContainers.h"
#include "screens/tasks/TabController.h"
#include "support/game/MenuGame.h"

#include <gmock/gmock.h>

namespace game {
namespace {

int Wealth(const MenuGame& game)
{
    // Cases may reveal coins or tokens, so the two are added up and compared as one sum.
    return game.Balance("Coins") + game.Balance("Token");
}

void ComeBackAfter(MenuGame& game, TimeSpan absence = {})
{
    // The time passes before the restart, so the program finds it gone when it starts. The default
    // is no absence at all, a plain restart.
    game.SkipTime(absence);
    game.Restart();
    game.WaitForMenu();
}

/// Gives the sum of the amounts on the cards that the case revealed.
int BuyCase(MenuGame& game, const std::string& name)
{
    // The position is taken once and tapped twice, because by the second tap the button may be
    // covered. The second tap must not buy another case.
    const Vector2 buy = game.Aim(name + "/Buy");
    game.Tap(buy);
    game.Tap(buy); // an impatient finger
    game.Tap("Prompt");
    game.WaitFor("Collect");

    int revealed = 0;
    for (const auto& amount : game.FindAll("Cards/Amount"))
        revealed += std::stoi(amount->GetComponent<Text>()->GetText());
    game.Tap("Collect");
    game.RunUntil([&] { return !game.Find<OpenCaseScreen>(); });
    return revealed;
}

void Fight(MenuGame& game, bool isWon)
{
    game.StartBattle();
    game.EndBattle(isWon);
    game.LeaveResult();
    game.WaitForMenu();
}

/// The task rows on display, top to bottom.
std::vector<std::string> Rows(const Driver& game, const std::string& list)
{
    std::vector<std::string> rows;
    for (const Ref<Transform>& row : game.Find(list)->GetTransform()->Children()) {
        const auto textAt = [&](std::string_view path) { return row->Find(path)->GetComponent<Text>()->GetText(); };
        rows.push_back(textAt("Text") + " " + textAt("Bar/Label"));
    }
    return rows;
}

TEST(Playthrough, CasesAndOffersPayOnce)
{
    MenuGame game(SavedGame::AtLevel(4));
    game.WaitForMenu();

    // Case 2 is tapped twice but pays once, so three payments add up to 180.
    for (const char* roadCase : {"Case 2", "Case 2", "Case 1", "Case 3"})
        game.Tap(roadCase);
    game.RunUntil([&] { return game.TextOf("Case 1") == "Lv.4"; }, "the road to slide on");
    game.Tap("Case 1"); // its level is not won yet
    EXPECT_EQ(game.Balance("Coins"), 50 + 60 + 70);

    game.Tap("Gift/Button");
    // Closing the window without taking the gift must leave it there for the next tap. Taking it
    // adds 100, 180 + 100 = 280.
    game.Tap("Window/Close");
    game.Tap("Gift/Button");
    game.Tap("Take");
    EXPECT_EQ(game.Balance("Coins"), 280);
    EXPECT_FALSE(game.IsVisible("Gift/Button"));

    game.Tap("Shop/Button");
    game.Tap("Token Pouch/Buy"); // too dear
    game.Tap("Royal Case/Buy");
    int wealth = Wealth(game);
    EXPECT_EQ(wealth, 280 + 3 + 5);
    EXPECT_EQ(BuyCase(game, "Wooden Case"), 40);
    // EXPECT_EQ evaluates its arguments once, so the += also carries the running total on to the
    // later checks. The first wooden case is free; the next one costs 200.
    EXPECT_EQ(Wealth(game), wealth += 40);
    EXPECT_EQ(game.TextOf("Wooden Case/Cost"), "200");

    game.Give("Coins", 1000);
    EXPECT_EQ(BuyCase(game, "Crystal Case"), 110);
    EXPECT_EQ(BuyCase(game, "Wooden Case"), 40);
    game.Tap("Token Pouch/Buy");
    // From 328 the total goes to 328 + 1000 - 390 - 160 - 290 = 488, each bracket being what an
    // offer gives less what it costs.
    EXPECT_EQ(Wealth(game), wealth += 1000 + (110 - 500) + (40 - 200) + (10 - 300));
    EXPECT_FALSE(game.IsVisible("Token Pouch/Buy"));
    game.Tap("Window/Close");
    game.RunSeconds(0.5f);
    game.Tap("Shop/Button");
    // The pouch was gone after its purchase and must be on sale again when the shop is reopened.
    // Aim throws if it can't be tapped.
    EXPECT_NO_THROW(game.Aim("Token Pouch/Buy"));

    // A change of scene takes the pooled cases and stages with it.
    game.Tap("Window/Close");
    Fight(game, false);
    game.Give("Coins", 200);
    game.Tap("Shop/Button");
    EXPECT_EQ(BuyCase(game, "Wooden Case"), 40);
    // Read anew, since the fight and the coins given have changed the total.
    wealth = Wealth(game);

    ComeBackAfter(game);
    EXPECT_EQ(Wealth(game), wealth);
    EXPECT_EQ(game.TextOf("Case 1"), "Lv.4");
    EXPECT_FALSE(game.IsVisible("Gift/Button"));
    game.Tap("Shop/Button");
    game.Aim("Wooden Case/Buy");
    EXPECT_EQ(game.TextOf("Wooden Case/Cost"), "200");
}

TEST(Playthrough, TasksProgressAcrossRestartsAndRenewNextDay)
{
    MenuGame game(SavedGame::AtLevel(6));
    game.WaitForMenu();
    for (int visit = 0; visit < 2; ++visit) {
        game.Tap("Tasks/Button");
        game.Tap("Daily List/Go");
        game.RunUntil([&] { return !game.Find<TasksScreen>(); }, "the boards to close");
    }
    Fight(game, true);

    ComeBackAfter(game, TimeSpan::FromHours(3));
    game.Tap("Tasks/Button");
    game.Aim("Daily List/Claim");
    // 24 hours less 3 leave 21:00:00, and the little time played since brings the clock just below
    // it.
    EXPECT_THAT(game.TextOf("Timer"), testing::StartsWith("20:59:"));
    EXPECT_THAT(Rows(game, "Daily List"), testing::Contains("Win 3 battles 1/3"));
    game.Tap("Other Tab");
    game.Tap("Main List/Claim");
    EXPECT_EQ(Rows(game, "Main List").back(), "Clear the meadow 1/1");
    game.Tap("Other Tab");

    const int coins = game.Balance("Coins");
    // The daily claims must not pay coins themselves: the balance is read before them, and the
    // milestone's 30 has to be the whole gain, in spite of its second tap.
    while (game.IsVisible("Daily List/Claim"))
        game.Tap("Daily List/Claim");
    const Vector2 milestone = game.Aim("Milestone 1/Claim");
    game.Tap(milestone);
    game.Tap(milestone);
    EXPECT_EQ(game.Balance("Coins"), coins + 30);

    // 3 + 20 = 23 hours, still the same day, so the claimed milestone stays marked as done.
    ComeBackAfter(game, TimeSpan::FromHours(20));
    game.Tap("Tasks/Button");
    game.Aim("Daily List/Go");
    EXPECT_TRUE(game.IsVisible("Milestone 1/Done"));
    EXPECT_FALSE(game.IsVisible("Daily List/Claim"));
    // Shared by the open panel and the restarted one. Daily progress and experience start again
    // from 0, while the main experience of 10 has to survive.
    const auto expectRenewed = [&] {
        EXPECT_EQ(Rows(game, "Daily List").front(), "Win a battle 0/1");
        EXPECT_FALSE(game.IsVisible("Milestone 1/Done"));
        EXPECT_FALSE(game.IsVisible("Daily List/Claim"));
        EXPECT_EQ(game.Balance("Daily Experience"), 0);
        EXPECT_EQ(game.Balance("Main Experience"), 10);
    };
    // Left open past the end of the period, the panel turns to the next board.
    game.SkipTime(TimeSpan::FromHours(2));
    game.RunFrames(3);
    EXPECT_THAT(game.TextOf("Timer"), testing::StartsWith("22:5"));
    expectRenewed();

    ComeBackAfter(game);
    game.Tap("Tasks/Button");
    game.Aim("Daily List/Go");
    expectRenewed();

    game.Tap(game.FindAll("Daily List/Go").at(3)); // tokens, which the shop sells
    game.WaitFor<ShopScreen>();
}

} // namespace
} // namespace game
