/*
 * Plays many battles in one process and reports its peak memory and how much it grew after the
 * first few battles, read from the kernel's status file.
 */
#include "Figures.h"
#include "Veteran.h"
#include "battle/levels/LevelsManager.h"

#include <fstream>

namespace game {
namespace {

constexpr int kCampaignLevels = 12;
constexpr int kSettledBattle = 5;
constexpr int kLastBattle = 50;

double Megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The number after the field is in kilobytes: 204800 gives 200.
        if (double kilobytes = 0; word == field && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw Error("The system does not tell {}", field);
}

TEST(Bench, Memory)
{
    Veteran game(1);
    double settled = 0;
    for (int battle = 1; battle <= kLastBattle; ++battle) {
        game.Fight();
        game.LeaveResult();
        // Growth is measured from here, so what the first five battles load is not counted.
        if (battle == kSettledBattle)
            settled = Megabytes("VmRSS:");
    }
    EXPECT_GT(game.Get<LevelsManager>().LastTotalLevel(), kCampaignLevels);
    Report("peak_rss_mb", Megabytes("VmHWM:"));
    Report("rss_growth_mb", Megabytes("VmRSS:") - settled);
}

} // namespace
} // namespace game
