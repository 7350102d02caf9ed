/*
 * Checks that progress survives a restart, and that one damaged save key does not harm the others.
 * The table kProgress drives both tests: each row names a save key, a way to change what it holds
 * and a way to read it as text. Play reads every row, carries out all changes in order, reads
 * again and requires every reading to differ. The first test restarts and compares; the second
 * replaces one key at a time in an intact save and compares the other rows, except those that rest
 * on that key.
 */
#include "attributes/bag/AttributableIds.h"
#include "battle/events/GameEvents.h"
#include "battle/levels/LevelsManager.h"
#include "economy/cases/CasesManager.h"
#include "economy/customizations/CustomizationsManager.h"
#include "economy/equipment/EquipmentsManager.h"
#include "economy/gacha/GachaManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/offers/OffersManager.h"
#include "economy/purchases/Prices.h"
#include "economy/rewards/RewardsManager.h"
#include "economy/talents/TalentsManager.h"
#include "economy/tokens/TokensManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/assets/Assets.h"
#include "engine/serial/Serializer.h"
#include "frame/events/EventsManager.h"
#include "progression/leagues/LeaguesManager.h"
#include "progression/quests/QuestsManager.h"
#include "progression/tasks/PlaytimeManager.h"
#include "progression/tasks/TasksManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using Game = GameDriver;

/// One save key: how a player changes what it holds, and how the game shows it.
struct Progress {
    std::string key;
    // Plain function pointers: the lambdas in the table cannot capture, so they reach everything
    // through the Game they are given.
    void (*make)(Game&);
    std::string (*read)(Game&);
    std::string restsOn = {}; // another key whose loss changes the reading
};

// Joins the plain serialized text of the values with a fold over +, which needs at least one
// value.
std::string Text(const auto&... values)
{
    return (Serialize(values, SaveProfile::Plain) + ...);
}

Ref<OfferData> WelcomeGift()
{
    return GetSystem<Assets>().Load<OfferData>("data/offers/shop#Welcome Gift");
}

// Five steps at 30 cost 150 coins, so the Inventories row must have paid out its 500 first.
void BuyFirstTalent(Game& game)
{
    const std::string key = game.Get<TalentsManager>().GeneralCharacteristicUpgradeKey();
    for (int step = 0; step < 5; ++step) {
        EXPECT_TRUE(game.Await(game.Get<UpgradeManager>().TryUpgrade(key, Make<ItemPrice>("Coins", 30))));
        game.RunFrames(2);
    }
}

void WieldClub(Game& game)
{
    game.Get<InventoriesManager>().AddItem("Club", 1);
    game.Get<EquipmentsManager>().EquipItem<MainWeaponAttribute>("Club");
}

bool WieldsClub(Game& game)
{
    // The equipped weapon must be the very stack the inventory holds, which is why this reading
    // falls with the Inventories key; an empty slot gives false.
    const Ref<Item> weapon = game.Get<EquipmentsManager>().GetEquippedItem<MainWeaponAttribute>();
    return weapon && weapon == game.Get<InventoriesManager>().GetItem("Club");
}

/// What it drops is taken away again, so that the coins stay a known number.
void BuyCase(Game& game)
{
    for (const auto& drop : game.Get<CasesManager>().OpenPurchasedCase("Wooden Case"))
        game.Get<InventoriesManager>().RemoveItem(Cast<ItemReward>(drop)->ItemId(), Cast<ItemReward>(drop)->Amount());
}

void Win(Game& game)
{
    game.Get<EventsManager>().Fire<GameWonEvent>();
}

template <class Board>
std::string CompletedTasks(Game& game)
{
    // Only the count is compared, so the reading moves when a task is completed, not when one
    // merely advances.
    const auto& tasks = game.Get<Board>().ActualTasksConfig()->Tasks();
    return std::to_string(std::ranges::count_if(tasks, [](const auto& task) { return task->IsComplete(); }));
}

// Played in this order.
const Progress kProgress[] = {
    {"Inventories",
     [](Game& game) { game.Await(game.Get<RewardsManager>().TryReceive(Make<ItemReward>("Coins", 500))); },
     [](Game& game) { return Text(game.Get<InventoriesManager>().GetItemAmount("Coins")); }},
    {"Upgrades", BuyFirstTalent,
     [](Game& game) {
         return Text(game.Get<UpgradeManager>().GetUpgrades(), game.Get<TalentsManager>().ClaimedOperationIds());
     }},
    {"Talents", [](Game& game) { game.Get<TalentsManager>().UpdateActiveTalents(); },
     [](Game& game) { return Text(game.Get<TalentsManager>().ActiveTalents()); }},
    {"Equipments", WieldClub, [](Game& game) { return Text(WieldsClub(game)); }, "Inventories"},
    {"Offers", [](Game& game) { game.Await(game.Get<OffersManager>().TryExecute(WelcomeGift())); },
     [](Game& game) { return Text(game.Get<OffersManager>().CheckExecution(WelcomeGift()->UniqueId())); }},
    {"Tokens", [](Game& game) { game.Get<TokensManager>().RegisterToken("Welcome Gift", 2); },
     [](Game& game) { return Text(game.Get<TokensManager>().GetTokenAmount("Welcome Gift")); }},
    {"OpenedLevelingCases", [](Game& game) { game.Get<CasesManager>().OpenLevelingCase(1); },
     [](Game& game) { return Text(game.Get<CasesManager>().OpenedLevelingCases()); }},
    {"OpenedCasesCount", BuyCase, [](Game& game) { return Text(game.Get<CasesManager>().CasesOpeningsCounts()); }},
    {"DropWeights", BuyCase,
     [](Game& game) { return Serialize(game.Get<CasesManager>().DropWeights(), SaveProfile::Typed); }},
    {"Customizations",
     [](Game& game) { game.Get<CustomizationsManager>().SetCustomizationOption("Pedestal", "Marble"); },
     [](Game& game) { return IdOf(*game.Get<CustomizationsManager>().GetCustomizationOptionData("Pedestal")); }},
    {"Levels", [](Game& game) { game.Get<LevelsManager>().IncreaseLevel("Base"); },
     [](Game& game) { return Text(game.Get<LevelsManager>().GetLastestLevel("Base")); }},
    {"Sequence", [](Game& game) { game.Get<LevelsManager>().SelectSequence("Loop", true); },
     [](Game& game) { return Text(game.Get<LevelsManager>().SelectedSequenceId()); }},
    {"Waves", [](Game& game) { game.Get<LevelsManager>().ProvideWave(1, 4); },
     [](Game& game) { return Text(game.Get<LevelsManager>().GetLevelWave(1)); }},
    {"Gacha Unlock Shown", [](Game& game) { game.Get<GachaManager>().RegisterGachaUnlock("Mortar Turret"); },
     [](Game& game) { return Text(game.Get<GachaManager>().GachaUnlockShown()); }},
    {"Quests", Win, [](Game& game) { return Text(Share(game.Get<QuestsManager>().GetQuest("Defender"))); }},
    {"DailyTasks", Win, CompletedTasks<DailyTasksManager>},
    {"MainTasks",
     [](Game& game) {
         // With the wins of the two rows above, seven wins are fired in all.
         for (int i = 0; i < 5; ++i)
             Win(game);
     },
     CompletedTasks<MainTasksManager>},
    {"Playtime", [](Game& game) { game.RunSeconds(3.2f); },
     [](Game& game) { return std::to_string(game.Get<PlaytimeManager>().PlayedTime().TotalSeconds()); }, "DailyTasks"},
    {"Tutorial", [](Game& game) { game.Get<TutorialManager>().CompleteTutorialStep("Blocker"); },
     [](Game& game) { return Text(game.Get<TutorialManager>().IsTutorialSequenceCompleted("Blocker Tutorial")); }},
    {"Leagues", [](Game& game) { game.Get<LeaguesManager>().IncreasePlaysAmount(true); },
     [](Game& game) { return Text(game.Get<LeaguesManager>().LeaguesInfos()); }, "Inventories"},
};

class SavedProgressTest : public GameTest {
protected:
    using Readings = std::map<std::string, std::string>;

    Readings Read()
    {
        RunFrames(2); // the task boards start late
        Readings readings;
        for (const Progress& progress : kProgress)
            readings[progress.key] = progress.read(*this);
        return readings;
    }

    Readings Play()
    {
        // Both readings span the whole table, since a row can move the reading of another: the
        // talent steps, for example, spend coins that the Inventories row reads.
        const Readings fresh = Read();
        for (const Progress& progress : kProgress)
            progress.make(*this);
        const Readings played = Read();
        // A row that changes nothing would let both tests pass without proving anything about its
        // key.
        for (const auto& [key, reading] : played)
            EXPECT_NE(reading, fresh.at(key)) << key << " was not changed";
        return played;
    }
};

TEST_F(SavedProgressTest, EverythingIsAsItWasLeftAfterARestart)
{
    const Readings played = Play();
    Restart();
    EXPECT_EQ(Read(), played);
    // 500 received, 150 spent on talents and 150 gained from the other rows: 500 again.
    EXPECT_EQ(Get<InventoriesManager>().GetItemAmount("Coins"), 500 - 5 * 30 + 100 + 50);
    EXPECT_EQ(Get<TalentsManager>().GetTalentsIdsBelow(Get<TalentsManager>().GetCurrentLevel()).size(), 1u);
    // A second restart shows that loading and saving again does not alter what was read.
    Restart();
    EXPECT_EQ(Read(), played);
}

TEST_F(SavedProgressTest, ADamagedSaveLosesAtMostItsOwnKey)
{
    const Readings played = Play();
    // The game is ended before its saves are taken, so the copy holds the final state.
    Quit();
    const SavedGame intact = Saves();
    std::set<std::string> untouched;
    for (const auto& [key, text] : intact.texts)
        untouched.insert(key);
    // Whatever is left is a save key without a row: adding a key to the game calls for a row in
    // the table.
    for (const Progress& progress : kProgress)
        untouched.erase(progress.key);
    EXPECT_THAT(untouched, testing::IsEmpty()) << "a key that no row damages";

    for (const Progress& damaged : kProgress) {
        // The opposite check: a row whose key is not in the save would damage nothing.
        ASSERT_TRUE(intact.texts.contains(damaged.key)) << damaged.key;
        const std::string& text = intact.texts.at(damaged.key);
        // Six kinds of damage: no text, text cut in half, a null, JSON of the wrong shape, a null
        // in place of an amount, and a type that cannot be found. With twenty rows that makes 120
        // restarts.
        const std::string damages[] = {
            "",      text.substr(0, text.size() / 2),   "null",
            "[[7]]", R"({"Default": {"Coins": null}})", R"({"$type": "Elsewhere.Stranger, Elsewhere"})",
        };
        for (const std::string& damage : damages) {
            SCOPED_TRACE(damaged.key + " holds " + damage);
            // Every round starts from the intact save with one key replaced, so damage does not
            // pile up.
            Restart(intact.With(damaged.key, damage));
            const Readings readings = Read();
            // The one expected error is taken out first; any error left over fails the next check.
            Logs().TakeError(fmt::format("\"{}\" cannot be read", damaged.key));
            EXPECT_THAT(Logs().TakeErrors(), testing::IsEmpty());

            // Rows that rest on the damaged key are excused as well: losing Inventories also
            // excuses Equipments and Leagues.
            for (const Progress& other : kProgress) {
                if (other.key != damaged.key && other.restsOn != damaged.key)
                    EXPECT_EQ(readings.at(other.key), played.at(other.key)) << other.key;
            }
            // Holds even when Inventories itself is the damaged key: the game must still start
            // with a Coins stack.
            EXPECT_TRUE(Get<InventoriesManager>().ContainsItem("Coins"));
        }
    }
}

} // namespace

} // namespace game
