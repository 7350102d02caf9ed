/*
 * Plays whole campaigns for a number of seeds and checks how far they get and how long the won
 * battles take. For each seed two players go one after the other: a spender, who should get past
 * the last level, and an idler, who should get stuck early. The figures are printed before they
 * are checked, so a failing seed still leaves them in the output. The durations of won battles are
 * gathered over all seeds for the summary at the end.
 */
#include "battle/levels/LevelsManager.h"
#include "soak/Soak.h"
#include "support/game/Campaigner.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kCampaignLevels = 12;
constexpr int kMostBattles = 30;
constexpr int kIdleBattles = 20;
constexpr int kIdleStopsBy = 7;
constexpr float kShortestBattle = 2 * 60; // seconds, of a battle that is won
constexpr float kLongestBattle = 4 * 60;

std::string Minutes(float seconds)
{
    // Rounded before it is split, so the seconds never show as 60: 119.7 becomes 120 and prints as
    // "2:00".
    const int whole = RoundToInt(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// Over many seeds: one who merges and spends goes through the campaign into the loop; one who does neither stalls.
TEST(Soak, Campaigns)
{
    std::vector<float> durations;
    for (const std::uint32_t seed : Soak::Seeds(Soak::Pick(1, 10))) {
        // Said first, so that a sanitizer's report, which ends the process, also names the seed.
        fmt::print("seed {}\n", seed);
        std::fflush(stdout);
        CampaignRecord record;
        int loopLevel = 0;
        {
            // Lives in a block of its own, so this game is gone before the idler's begins.
            Campaigner spender(seed);
            record = spender.PlayUntilLevel(kCampaignLevels, kMostBattles);
            // One battle more, and only if the campaign was finished; the level read below should
            // then lie in the loop.
            if (record.battlesToFinish > 0)
                spender.Fight();
            loopLevel = spender.Get<LevelsManager>().GetTotalLevelFromSelected();
        }
        int idleLevel = 0;
        int idleBattles = 0;
        {
            Campaigner idler(seed, {.mergesAndSpends = false});
            idleBattles = idler.PlayUntilLevel(kCampaignLevels, kIdleBattles).battles;
            idleLevel = idler.Get<LevelsManager>().LastTotalLevel();
        }

        durations.insert(durations.end(), record.wonSeconds.begin(), record.wonSeconds.end());
        const auto [shortest, longest] = std::ranges::minmax(record.wonSeconds);
        std::vector<std::string> each;
        for (size_t battle = 0; battle < record.battleSeconds.size(); ++battle)
            each.push_back(fmt::format("{} {}", record.levels[battle], Minutes(record.battleSeconds[battle])));
        fmt::print("seed {}: the campaign in {} battles ({} won), then level {}; won in {} to {} (all: {}); "
                   "without merging or spending, level {} after {} battles\n",
                   seed, record.battlesToFinish, record.wins, loopLevel, Minutes(shortest), Minutes(longest),
                   fmt::join(each, ", "), idleLevel, idleBattles);

        // A campaign that was not finished in the allowed battles fails here. EXPECT does not end
        // the test, so the other checks and seeds still run.
        EXPECT_GT(record.battlesToFinish, 0) << "seed " << seed;
        EXPECT_GE(record.battlesToFinish, kCampaignLevels) << "seed " << seed;
        EXPECT_GT(loopLevel, kCampaignLevels) << "seed " << seed;
        EXPECT_LE(record.battlesToFinish, kMostBattles) << "seed " << seed;
        EXPECT_LE(idleLevel, kIdleStopsBy) << "seed " << seed;
        EXPECT_GE(shortest, kShortestBattle) << "seed " << seed;
        EXPECT_LE(longest, kLongestBattle) << "seed " << seed;
    }
    // Sorting puts the shortest and longest at the ends and the median in the middle; of 10
    // durations, the sixth is taken.
    std::ranges::sort(durations);
    fmt::print(
        "campaign_battles_won: {}\nbattle_median_s: {:.0f}\nbattle_shortest_s: {:.0f}\nbattle_longest_s: {:.0f}\n",
        durations.size(), durations[durations.size() / 2], durations.front(), durations.back());
}

} // namespace
} // namespace game
