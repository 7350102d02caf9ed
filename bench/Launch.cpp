/*
 * Measures the time from starting the program to its first drawn screen. `TimeLaunch` runs this
 * same executable as a child whose filter picks only the `Launch` test, and reads its output until
 * the signal line comes through the pipe. The benchmark repeats that and reports the median.
 */
#include "Figures.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/RenderSystem.h"
#include "screens/startup/GenderSelectionScreen.h"
#include "support/game/GameDriver.h"

#include <cstdio>

namespace game {
namespace {

constexpr int kLaunches = 5;
constexpr std::string_view kSignal = "The avatar screen is drawn\n";

/// The other end of `TimeLaunch`: a first launch in real time, with sound and every frame drawn.
TEST(Launch, UntilTheAvatarScreen)
{
    GameDriver game(SavedGame::FirstLaunch(), {.draws = true});
    GetSystem<AudioSystem>().Open(AudioOutput::Speakers);
    GetSystem<RenderSystem>().SetPaused(false);

    Application& application = Application::Current();
    FramePacer pacer;
    while (!game.Find<GenderSelectionScreen>()) {
        ASSERT_LT(Time::UnscaledElapsed(), Driver::kPatience);
        application.Tick(pacer.AwaitFrame(application.TargetFrameRate()));
    }
    game.Capture();
    fmt::print("{}", kSignal);
    // Output to a pipe is buffered, so without the flush the signal could wait until the process
    // exits and the time would include the teardown.
    std::fflush(stdout);
}

double TimeLaunch()
{
    const std::string command =
        fmt::format("'{}' --gtest_filter='Launch.*' 2>&1", std::filesystem::read_symlink("/proc/self/exe").string());
    Stopwatch stopwatch;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::optional<double> time;
    // Reading goes on after the signal, so the child can finish writing before `pclose` waits for
    // it.
    for (std::array<char, 256> line{}; output && std::fgets(line.data(), line.size(), output.get());) {
        if (line.data() == kSignal)
            time = stopwatch.Lap();
    }
    if (!time)
        throw Error("The game did not reach the avatar screen");
    return *time;
}

TEST(Bench, FirstScreen)
{
    std::vector<double> times(kLaunches);
    std::ranges::generate(times, TimeLaunch);
    Report("first_screen_ms", Median(times));
}

} // namespace
} // namespace game
