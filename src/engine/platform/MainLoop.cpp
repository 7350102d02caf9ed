#include "engine/platform/MainLoop.h"

#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentError.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Folders.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/FileWriter.h"

#include <cstdlib>
#include <random>

namespace engine {

namespace {

constexpr int kPollsPerSecondWhilePaused = 10;

void RunFrames(Application& application, Window& window, DeviceEvents& events)
{
    FramePacer pacer;
    while (!application.IsQuitRequested()) {
        const float seconds =
            pacer.AwaitFrame(application.IsPaused() ? kPollsPerSecondWhilePaused : application.TargetFrameRate());
        events.Poll();
        if (!application.IsPaused()) {
            application.Tick(seconds);
            window.Present();
        }
    }
}

} // namespace

int RunInWindow(const std::string& gameName, const std::string& firstScene)
try {
    // From the first line of the log on, which may cross the limit before any save does, or find no reader.
    LetFileSizeLimitsFailWrites();
    DeviceEvents::HandleSignals();
    const std::filesystem::path dataFolder = UserDataFolder(gameName);
    // Before any window: a second launch only says why it goes, and leaves the first one's saves alone.
    const auto lock = FolderLock::Take(dataFolder);
    if (!lock) {
        fmt::print(stderr, "{} is already running, with its saves in {}\n", gameName, dataFolder.string());
        return EXIT_FAILURE;
    }
    Window window({.title = gameName});
    Application application(
        {.contentRoots = {ContentFolderBesideProgram()}, .dataFolder = dataFolder, .seed = std::random_device()()});
    DeviceEvents events(application, window);
    events.Poll(); // so that the first scene wakes on a screen of the right size

    application.Get<RenderSystem>().EnableDrawing();
    application.Get<AudioSystem>().Open(AudioOutput::Speakers);
    application.Get<SceneLoader>().Load(firstScene, LoadSceneMode::Single);
    RunFrames(application, window, events);
    const BrokenContent* broken = application.Find<BrokenContent>();
    if (const std::optional<std::string> fault = broken ? broken->Fault() : std::nullopt) {
        fmt::print(stderr, "{} cannot run: {}\n", gameName, *fault);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::bad_alloc&) {
    fmt::print(stderr, "{} cannot run: {}\n", gameName, BrokenContent::kOutOfMemory);
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{} cannot run: {}\n", gameName, error.what());
    return EXIT_FAILURE;
}

} // namespace engine
