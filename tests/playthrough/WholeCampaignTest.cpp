/*
 * Plays the campaign up to level 12, then fights once more to check that the total level number
 * goes on rising past 12.
 */
#include "battle/levels/LevelsManager.h"
#include "support/game/Campaigner.h"

#include <gtest/gtest.h>

namespace game {
namespace {

constexpr int kCampaignLevels = 12;

TEST(Playthrough, WholeCampaign)
{
    Campaigner player(1);
    const CampaignRecord& record = player.PlayUntilLevel(kCampaignLevels, 30);
    // A count of zero is taken as an unfinished campaign, and the message then names the level
    // that was reached.
    ASSERT_GT(record.battlesToFinish, 0) << "still at level " << player.Get<LevelsManager>().LastTotalLevel();
    EXPECT_GE(record.battlesToFinish, kCampaignLevels);

    // On into the loop, whose levels follow the campaign's.
    player.Fight();
    EXPECT_GT(player.Get<LevelsManager>().GetTotalLevelFromSelected(), kCampaignLevels);
}

} // namespace
} // namespace game
