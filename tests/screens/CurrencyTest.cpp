/*
 * Puts currency counters and their icon flights on the interface of a running game, changes the
 * inventory, then steps time and reads the labels back by object name. The flown-to counter shows
 * a gain once icons land, while the instant kind shows it without that wait. The order of adding
 * counters matters, because a flight goes to the newest.
 */
#include "economy/inventories/InventoriesManager.h"
#include "engine/ui/RectTransform.h"
#include "screens/currency/CurrencyAnimation.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class Currency : public GameTest {
protected:
    Currency() { LoadInterface(); }

    Ref<GameObject> AddCounter(const std::string& kind, const std::string& item = "Coins", int x = 0)
    {
        // The kind both picks the variant after the # and names the object, so its texts are found
        // as "Coins/Amount". Doubled braces are literal ones to fmt.
        static constexpr char kCounter[] =
            R"({{ "extends": "ui/widgets/currency_counter#{0}", "name": "{0}", "components": {{
            "AmountDisplay": {{ "_itemId": "{1}" }}, "RectTransform": {{ "_position": [{2}, 800] }} }} }})";
        return Build(fmt::format(kCounter, kind, item, x), Find("Layer 5")->GetTransform());
    }

    void AddFlights() { _flights = Instantiate("ui/widgets/currency_flights#Scattered"); }
    std::vector<Ref<CurrencyImage>> Icons() const { return _flights->GetComponentsInChildren<CurrencyImage>(); }
    InventoriesManager& Wallet() const { return Get<InventoriesManager>(); }

    Ref<GameObject> _flights;
};

TEST_F(Currency, AGainFliesToTheNewestCounterAndCountsUpOnLandingEvenWhilePaused)
{
    AddCounter("Instant Coins", "Coins", -300);
    AddFlights();
    const Ref<GameObject> newest = AddCounter("Coins", "Coins", 300);
    Time::SetScale(0);
    Wallet().AddItem("Coins", 25);
    RunSeconds(0.8f);
    // Icons are not one per coin: 25 coins fly as ten, though a gain of 3 flies as three.
    ASSERT_EQ(Icons().size(), 10);
    EXPECT_EQ(TextOf("Instant Coins/Amount"), "25");
    EXPECT_EQ(TextOf("Coins/Amount"), "0");

    const Ref<CurrencyImage> icon = Icons().front();
    RunUntil([&] { return Length(icon->GetRect()->Position() - newest->GetTransform()->Position()) < 0.01f; });
    RunSeconds(1);
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(TextOf("Coins/Amount"), "25");
    Time::SetScale(1);
    RunSeconds(0.6f);
    EXPECT_EQ(TextOf("Coins/Gain"), "+25");
}

TEST_F(Currency, SpendingEndsACountUpAndTheNextGainStillShows)
{
    AddCounter("Coins");
    AddFlights();
    Wallet().AddItem("Coins", 1000);
    RunUntil([&] { return TextOf("Coins/Amount") != "0"; });
    // Spending comes while the count-up still runs; a count-up left going would end on 1000
    // instead of 100.
    Wallet().RemoveItem("Coins", 900);
    RunSeconds(1);
    EXPECT_EQ(TextOf("Coins/Amount"), "100");

    Wallet().AddItem("Coins", 1);
    RunSeconds(1.3f);
    EXPECT_EQ(TextOf("Coins/Amount"), "101");
}

TEST_F(Currency, AnItemNeverHeldCountsFromZero)
{
    Wallet().ClearInventory("Default");
    AddFlights();
    for (const char* kind : {"Coins", "Instant Coins"})
        AddCounter(kind, "Token");
    EXPECT_EQ(TextOf("Coins/Amount"), "0");
    Wallet().AddItem("Token", 3);
    RunSeconds(2);
    EXPECT_EQ(TextOf("Coins/Amount"), "3");
    EXPECT_EQ(TextOf("Instant Coins/Amount"), "3");
}

TEST_F(Currency, ACounterCountsUpAcrossAllThatAStackHolds)
{
    Wallet().ClearInventory("Default");
    Wallet().AddItem("Coins", -1000);
    AddFlights();
    AddCounter("Coins");
    RunSeconds(2);
    ASSERT_EQ(TextOf("Coins/Amount"), "-1000");

    // The balance goes from -1000 to 2147482647 and then to INT_MAX, so it stays in range at each
    // step. The gain sums to 2147484647, more than an int holds, and the label stops at INT_MAX.
    Wallet().AddItem("Coins", INT_MAX);
    Wallet().AddItem("Coins", 1000);
    RunUntil([&] { return TextOf("Coins/Amount") == "2147483647"; });
    RunSeconds(1);
    EXPECT_EQ(TextOf("Coins/Gain"), "+2147483647");
}

TEST_F(Currency, ABurstWhoseCounterLeftWhileItLoadedGoesBackToItsPool)
{
    AddFlights();
    const Ref<GameObject> counter = AddCounter("Coins");
    Wallet().AddItem("Coins", 5);
    // No frame runs between the gain and this, so the burst loses its counter before it can start.
    counter->SetActive(false);
    RunSeconds(0.3f);
    EXPECT_FALSE(Find<CurrencyAnimation>());

    counter->SetActive(true);
    Wallet().AddItem("Coins", 3);
    RunFrames(2);
    EXPECT_EQ(Icons().size(), 3);
    // With inactive objects counted too, a single animation shows that the second burst reused the
    // first one's object.
    EXPECT_EQ(_flights->GetComponentsInChildren<CurrencyAnimation>(Inactive::Include).size(), 1);
}

} // namespace
} // namespace game
