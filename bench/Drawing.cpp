#include "Figures.h"
#include "Veteran.h"
#include "engine/render/RenderSystem.h"

#include <cstdlib>

namespace game {
namespace {

constexpr int kLastLevel = 12;

/// Draws the frames that the driver leaves undrawn.
class CallCounter : public System {
public:
    void Step(Phase phase) override
    {
        if (phase != Phase::Draw)
            return;
        RenderSystem& render = GetSystem<RenderSystem>();
        render.DrawFrame();
        most = std::max(most, render.DrawCalls());
    }

    int most = 0;
};

/// Draws a burst of frames every few seconds of the battle and times them whole, from one's start to the next one's.
class FrameSampler : public System {
public:
    void Step(Phase phase) override
    {
        if (phase != Phase::Input)
            return;
        const int place = _frame++ % kPeriod;
        const double time = _stopwatch.Lap();
        if (place > kLeadIn && place <= kBurst)
            times.push_back(time);
        GetSystem<RenderSystem>().SetPaused(place >= kBurst);
    }

    std::vector<double> times;

private:
    static constexpr int kPeriod = 240;
    static constexpr int kBurst = 20;
    static constexpr int kLeadIn = 4; // the driver queues a few frames before it makes us wait

    Stopwatch _stopwatch;
    int _frame = 0;
};

TEST(Bench, DrawCalls)
{
    setenv("GALLIUM_NOOP", "1", true); // the software driver takes every call and paints nothing
    Veteran game(kLastLevel, {.draws = true});
    const CallCounter& counter = GetSystem<CallCounter>();
    EXPECT_TRUE(game.Fight()) << "The level was not seen to its end";
    Report("battle_draw_calls", counter.most);
}

TEST(Bench, FrameRate)
{
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    unsetenv("GALLIUM_NOOP"); // in case the count of calls ran first in this process
    Veteran game(kLastLevel, {.draws = true});
    const FrameSampler& sampler = GetSystem<FrameSampler>();
    EXPECT_TRUE(game.Fight()) << "The level was not seen to its end";
    Report("battle_fps", 1000 / Median(sampler.times));
}

} // namespace
} // namespace game
