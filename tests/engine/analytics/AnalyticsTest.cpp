/*
 * Checks that analytics starts only once frames run, announces this a single time, and then writes
 * the start and result of a battle to the log.
 */
#include "engine/analytics/Analytics.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using AnalyticsTest = EngineTest;

TEST_F(AnalyticsTest, StartsOnTheNextFrameAndWritesBattlesToTheLog)
{
    IAnalytics& analytics = GetAnalytics();
    const Ref<GameObject> listener = GameObject::Create("Listener");
    std::vector<std::pair<bool, bool>> consents;
    // Subscribed before any frame runs, since the announcement is not repeated for latecomers
    // within this test.
    analytics.OnInitialized.Subscribe(listener, [&](bool ads, bool tracking) { consents.emplace_back(ads, tracking); });

    EXPECT_FALSE(analytics.IsInitialized());
    RunFrames(3);
    EXPECT_TRUE(analytics.IsInitialized());
    EXPECT_EQ(consents.size(), 1u);

    analytics.OnGameStarted(4);
    analytics.OnGameFinished(false, 12, 4);
    EXPECT_TRUE(_log.Contains("level 4 started"));
    EXPECT_TRUE(_log.Contains("level 4 lost with a score of 12"));
}

} // namespace
} // namespace engine
