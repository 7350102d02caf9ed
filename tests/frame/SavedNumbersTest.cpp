/*
 * Starts a managers-only game on saves whose numbers are out of range, badly written or extreme
 * but reachable, and compares what the managers report with an expected text. Two tables pair a
 * save key with plain functions that play or read, and one loop per table restarts the same game
 * for each row. Numbers that play cannot produce must be brought into range with a logged error
 * and then load quietly on the next launch. Numbers that play can reach must survive a restart
 * unchanged.
 */
#include "battle/levels/LevelsManager.h"
#include "economy/cases/CasesManager.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemAttributes.h"
#include "economy/talents/TalentsManager.h"
#include "economy/tokens/TokensManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "progression/leagues/LeaguesManager.h"
#include "progression/tasks/PlaytimeManager.h"
#include "support/game/GameTest.h"

#include <filesystem>

namespace game {
namespace {

using Game = GameDriver;

// Gives one member of an inventory object, without outer braces, so callers can join several with
// commas. The numbers are passed as text because rows need values no int can hold, such as
// 2147483648 or 1e400. The amount sits in the second entry of _attributes, and the logged path
// checked further down depends on that order.
std::string Stack(const std::string& id, const std::string& amount, const std::string& least = "-2147483648",
                  const std::string& most = "2147483647")
{
    return fmt::format(
        R"("{0}": {{"$type": "Implementations.Items.Item, Mergehold", "_attributes": [
            {{"Key": {{"$type": "Implementations.Fundamentals.StaticsTag, Mergehold"}},
              "Value": [{{"$type": "Implementations.Fundamentals.IdAttribute, Mergehold", "_value": "{0}"}}]}},
            {{"Key": {{"$type": "Implementations.Fundamentals.DynamicsTag, Mergehold"}},
              "Value": [{{"$type": "Implementations.Items.AmountAttribute, Mergehold", "_value": {1},
                         "_minValue": {2}, "_maxValue": {3}}}]}}]}})",
        id, amount, least, most);
}

std::string Coins(const std::string& amount, const std::string& least = "-2147483648",
                  const std::string& most = "2147483647")
{
    return fmt::format(R"({{"Default": {{{}}}}})", Stack("Coins", amount, least, most));
}

std::string Bronze(int victories, int plays)
{
    return fmt::format(R"({{"Bronze": {{"$type": "Implementations.Leagues.LeagueInfo, Mergehold", "_id": "Bronze",
        "_isUnlocked": true, "_victoriesAmount": {}, "_totalPlaysAmount": {}}}}})",
                       victories, plays);
}

/// A number that play cannot make, and what the game reads in its place.
struct OutOfPlay {
    std::string key;
    std::string text;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    std::string (*read)(Game&);
    std::string expected;
};

// The third number is the total over both kinds of level: Base 12 and Loop 1000000 read as "12
// 1000000 1000012".
std::string LatestLevels(Game& game)
{
    const LevelsManager& levels = game.Get<LevelsManager>();
    return fmt::format("{} {} {}", levels.GetLastestLevel("Base"), levels.GetLastestLevel("Loop"),
                       levels.LastTotalLevel());
}

/// After as many coins are paid in as out again, which a crossed range would not allow.
std::string CoinsHeld(Game& game)
{
    game.Get<InventoriesManager>().AddItem("Coins", 5);
    game.Get<InventoriesManager>().RemoveItem("Coins", 5);
    return std::to_string(game.Get<InventoriesManager>().GetItemAmount("Coins"));
}

std::string Amounts(Game& game)
{
    const InventoriesManager& inventories = game.Get<InventoriesManager>();
    return fmt::format("{} {}", inventories.GetItemAmount("Coins"), inventories.GetItemAmount("Token"));
}

std::string WelcomeGifts(Game& game)
{
    return std::to_string(game.Get<TokensManager>().GetTokenAmount("Welcome Gift"));
}

// Joined in the order the manager holds them, so a dropped, repeated or reordered entry shows in
// the text.
std::string OpenedLevelingCases(Game& game)
{
    return fmt::format("{}", fmt::join(game.Get<CasesManager>().OpenedLevelingCases(), " "));
}

std::string UpgradeLevels(Game& game)
{
    const UpgradeManager& upgrades = game.Get<UpgradeManager>();
    return fmt::format("{} {}", upgrades.GetUpgradeLevel("General Upgrade"), upgrades.GetUpgradeLevel("Katana Boy"));
}

std::string BronzeRecord(Game& game)
{
    const auto& bronze = game.Get<LeaguesManager>().GetLeagueInfo("Bronze");
    return fmt::format("{} of {}", bronze->VictoriesAmount(), bronze->TotalPlaysAmount());
}

// Most rows end at the nearest bound: Base stays within 1 to 12 and Loop within 0 to 1000000. A
// Base of 2147483648 must become 12; wrapped to a negative int it would have come out as 1. Bounds
// can depend on a neighbour: 9 victories in 2 plays become 2. The list of leveling cases is
// filtered instead, losing -4, 0 and 100000001 but keeping its order and its repeats.
const OutOfPlay kOutOfPlay[] = {
    {"Levels", R"({"Tutorial": 1, "Base": -5})", LatestLevels, "1 0 1"},
    {"Levels", R"({"Tutorial": 1, "Base": 40, "Loop": 2000000000})", LatestLevels, "12 1000000 1000012"},
    {"Levels", R"({"Tutorial": 1, "Base": 12, "Loop": 2147483647})", LatestLevels, "12 1000000 1000012"},
    {"Levels", R"({"Tutorial": 7, "Base": 3, "Loop": -1})", LatestLevels, "3 0 3"},
    {"Levels", R"({"Tutorial": 1, "Base": 2147483648, "Loop": 3})", LatestLevels, "12 3 15"},
    {"Levels", R"({"Tutorial": 1, "Base": -1e400, "Loop": 1e400})", LatestLevels, "1 1000000 1000001"},
    {"Waves", R"({"1": -3, "2": 1000000})",
     [](Game& game) {
         // Each wave is judged by itself: -3 for level 1 rises to 0, while 1000000 for level 2
         // falls to 7.
         return fmt::format("{} {}", game.Get<LevelsManager>().GetLevelWave(1),
                            game.Get<LevelsManager>().GetLevelWave(2));
     },
     "0 7"}, // the most waves of any level
    {"Inventories", Coins("40", "100", "10"), CoinsHeld, "40"},
    {"Leagues", Bronze(-4, -2), BronzeRecord, "0 of 0"},
    {"Leagues", Bronze(9, 2), BronzeRecord, "2 of 2"},
    {"OpenedCasesCount", R"({"Wooden Case": -3})",
     [](Game& game) { return std::to_string(game.Get<CasesManager>().CasesOpeningsCounts().at("Wooden Case")); }, "0"},
    {"OpenedLevelingCases", R"([3, 1, 3, -4, 0, 1, 100000001])", OpenedLevelingCases, "3 1 3 1"},
    {"Tokens", R"({"Welcome Gift": -200000000})", WelcomeGifts, "-100000000"},
    {"Tokens", R"({"Welcome Gift": 2147483647})", WelcomeGifts, "100000000"},
    {"Upgrades", R"({"General Upgrade": 2000000000, "Katana Boy": -3})", UpgradeLevels, "10000 0"},
    {"Upgrades", R"({"General Upgrade": 3, "Katana Boy": 1e10})", UpgradeLevels, "3 10000"},
    {"Upgrades", R"({"General Upgrade": -2147483649, "Katana Boy": 4})", UpgradeLevels, "0 4"},
};

TEST(SavedNumbers, EachReaderKeepsWhatItReadsWithinWhatPlayCanProduce)
{
    ManagersOnlyGame game(SavedGame::AtLevel(3));
    for (const OutOfPlay& row : kOutOfPlay) {
        SCOPED_TRACE(row.key + " holding " + row.text);
        game.RestartOn(SavedGame::AtLevel(3).With(row.key, row.text));
        EXPECT_EQ(row.read(game), row.expected);
        // The row's own error is taken out of the log first, so the empty list checked next means
        // nothing else was reported, for this key or another.
        EXPECT_TRUE(game.Logs().TakeError(fmt::format("The save \"{}\"", row.key)));
        EXPECT_THAT(game.Logs().TakeErrors(), testing::IsEmpty());

        game.Restart();
        // The result is dropped on purpose. This second launch runs on what the first one saved,
        // and the log would show an error if the number had been written back out of range.
        row.read(game);
        EXPECT_THAT(game.Logs().TakeErrors(), testing::IsEmpty()) << "what was kept is saved as kept";
    }
}

/// A number that the rules take below nothing or far up, and how the game shows it.
struct Reached {
    // Used as a label in the trace; no save is looked up by it.
    std::string key;
    void (*play)(Game&);
    std::string (*read)(Game&);
    std::string expected;
};

const Reached kReached[] = {
    {"Inventories",
     [](Game& game) {
         // Subtracting what is held makes the result independent of the starting save: with 40
         // coins, -70 is added and -30 remains. The token line has no such step, so its -3 relies
         // on starting with none.
         InventoriesManager& inventories = game.Get<InventoriesManager>();
         inventories.AddItem("Coins", -inventories.GetItemAmount("Coins") - 30);
         inventories.AddItem("Token", -3);
     },
     Amounts, "-30 -3"},
    {"Inventories",
     [](Game& game) {
         InventoriesManager& inventories = game.Get<InventoriesManager>();
         inventories.AddItem("Coins", INT_MAX);
         inventories.AddItem("Coins", INT_MAX); // a stack holds no more than an int
         // Removing -1 adds one, so this pushes a full stack upwards by the other route, and it
         // must stay at 2147483647.
         inventories.RemoveItem("Coins", -1);
         inventories.AddItem("Token", -inventories.GetItemAmount("Token") - 1'500'000'000);
     },
     Amounts, "2147483647 -1500000000"},
    {"Inventories",
     [](Game& game) {
         InventoriesManager& inventories = game.Get<InventoriesManager>();
         // Emptied first so that INT_MIN lands exactly on the lowest int; the further -5 then has
         // no room left and must not wrap round to a positive amount.
         inventories.AddItem("Coins", -inventories.GetItemAmount("Coins"));
         inventories.AddItem("Coins", INT_MIN);
         inventories.AddItem("Coins", -5);
         inventories.AddItem("Token", 1'500'000'000 - inventories.GetItemAmount("Token"));
     },
     Amounts, "-2147483648 1500000000"},
    {"Tokens",
     [](Game& game) {
         game.Get<TokensManager>().RegisterToken("Welcome Gift", 2);
         game.Get<TokensManager>().RegisterToken("Welcome Gift", -4);
     },
     WelcomeGifts, "-2"},
    {"OpenedLevelingCases",
     [](Game& game) {
         game.Get<CasesManager>().OpenLevelingCase(2);
         game.Get<CasesManager>().OpenLevelingCase(2);
     },
     OpenedLevelingCases, "2 2"},
};

// Each row is read once in the running game and again after a restart. A bound applied in loading
// but not in play would make the second reading differ or log an error.
TEST(SavedNumbers, WhatTheRulesReachIsReadBackAsItWasPlayed)
{
    ManagersOnlyGame game(SavedGame::AtLevel(3));
    for (const Reached& row : kReached) {
        SCOPED_TRACE(row.key);
        game.RestartOn(SavedGame::AtLevel(3));
        row.play(game);
        game.RunFrames(2);
        EXPECT_EQ(row.read(game), row.expected);

        game.Restart();
        game.RunFrames(2);
        EXPECT_EQ(row.read(game), row.expected) << "after a restart";
        EXPECT_THAT(game.Logs().TakeErrors(), testing::IsEmpty());
    }
}

TEST(SavedNumbers, AStackIsReadAcrossAllOfAnIntAndOnePastItCostsOnlyItself)
{
    ManagersOnlyGame game(SavedGame::AtLevel(3));
    const std::pair<std::string, std::string> cases[] = {
        {"2147483647", "2147483647"},   {"-2147483648", "-2147483648"}, {"1500000000", "1500000000"},
        {"-2000000000", "-2000000000"}, {"2147483648", "2147483647"},   {"-2147483649", "-2147483648"},
        {"1e400", "2147483647"},        {"-1e400", "-2147483648"},      {"3.0e9", "2147483647"},
    };
    for (const auto& [saved, read] : cases) {
        SCOPED_TRACE(saved);
        // The second stack is the control: its 7 must come through whatever happens to the coins
        // beside it.
        const std::string inventories =
            fmt::format(R"({{"Default": {{{}, {}}}}})", Stack("Coins", saved), Stack("Token", "7"));
        game.RestartOn(SavedGame::AtLevel(3).With("Inventories", inventories));
        EXPECT_EQ(Amounts(game), read + " 7");
        const std::string logged = fmt::format(
            R"(The save "Inventories" holds {} for "Default.Coins._attributes[1].Value[0]._value", outside )"
            "-2147483648 to 2147483647: {} is used",
            saved, read);
        // Compares two truths: the message must be there when the saved text differs from the
        // number read, and absent when they match, as for 2147483647.
        EXPECT_EQ(game.Logs().TakeError(logged), saved != read);
        EXPECT_THAT(game.Logs().TakeErrors(), testing::IsEmpty());

        // Changing the other stack gets the whole inventory written again, the corrected coins
        // included, so the next launch has nothing to report.
        game.Get<InventoriesManager>().AddItem("Token", 1);
        game.RunFrames(2);
        game.Restart();
        EXPECT_EQ(Amounts(game), read + " 8") << "what was kept is saved as kept with the next change";
        EXPECT_THAT(game.Logs().TakeErrors(), testing::IsEmpty());
    }
}

TEST(SavedNumbers, APlaytimeThatIsNoCountOfSecondsIsSetAsideLikeAnyOtherKey)
{
    ManagersOnlyGame game(SavedGame::AtLevel(3));
    game.RunFrames(2); // a daily board begins, which would reset the count of a later launch
    // Each text fails in its own way: no digits, one past the largest 64-bit signed integer, a
    // negative count, digits with letters after them, and a megabyte of sevens. "12abc" shows that
    // a readable beginning is not enough.
    for (const std::string& text : {std::string("garbage"), std::string("9223372036854775808"), std::string("-5"),
                                    std::string("12abc"), std::string(1 << 20, '7')}) {
        SCOPED_TRACE(text.substr(0, 20));
        // Without this, the copy set aside in the previous round would satisfy the check for the
        // file at the end of this one.
        std::filesystem::remove(game.DataFolder() / "Playtime.unreadable");
        game.Restart(SavedGame().With("Playtime", text));
        game.RunFrames(2);
        EXPECT_EQ(game.Get<PlaytimeManager>().PlayedTime(), TimeSpan());
        EXPECT_TRUE(game.Logs().TakeError("The save \"Playtime\" cannot be read"));
        EXPECT_THAT(game.Logs().TakeErrors(), testing::IsEmpty());
        EXPECT_TRUE(std::filesystem::exists(game.DataFolder() / "Playtime.unreadable"));
    }
    game.Restart(SavedGame().With("Playtime", "125"));
    game.RunFrames(2);
    EXPECT_EQ(game.Get<PlaytimeManager>().PlayedTime(), TimeSpan::FromSeconds(125)) << "an old count reads as before";
}

} // namespace
} // namespace game
