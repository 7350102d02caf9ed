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
#include "engine/storage/FolderLock.h"
#include "engine/ui/text/GlyphCache.h"

#include <cerrno>
#include <cstdlib>
#include <new>
#include <optional>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr int kPollsPerSecondWhilePaused = 10;

/// A launcher may start the game with its standard streams closed. The next files opened would then take their
/// numbers, and a line meant for stderr would land in a save, the lock file or the display's connection. Each closed
/// one is given /dev/null instead; open ones stay as they are.
void OpenClosedStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is handed out, which is this one once those below it are open.
        const int opened = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened != -1 && opened != stream) {
            dup2(opened, stream);
            close(opened);
        }
    }
}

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

/// Plays until the player or the system quits. Returns the line that tells why the game cannot start or go on, if
/// it cannot.
std::optional<std::string> Play(const std::string& gameName, const std::string& firstScene)
{
    // From the first line of the log on, which may cross the limit before any save does, or find no reader.
    LetFileSizeLimitsFailWrites();
    DeviceEvents::HandleSignals();
    // Before anything is made: without its content or its font the window would stay blank.
    const std::filesystem::path contentFolder = ContentFolderBesideProgram();
    [[maybe_unused]] const Font font(GlyphCache::FontFile());
    const std::filesystem::path dataFolder = UserDataFolder(gameName);
    // Before any window: a second launch only says why it goes, and leaves the first one's saves alone.
    const auto lock = FolderLock::Take(dataFolder);
    if (!lock)
        return fmt::format("{} is already running, with its saves in {}", gameName, dataFolder.string());
    Window window({.title = gameName});
    Application application(
        {.contentRoots = {contentFolder}, .dataFolder = dataFolder, .seed = std::random_device()()});
    DeviceEvents events(application, window);
    events.Poll(); // so that the first scene wakes on a screen of the right size

    application.Get<RenderSystem>().EnableDrawing();
    application.Get<AudioSystem>().Open(AudioOutput::Speakers);
    application.Get<SceneLoader>().Load(firstScene, LoadSceneMode::Single);
    RunFrames(application, window, events);
    if (BrokenContent::IsOutOfMemory())
        throw std::bad_alloc(); // told as at start
    const BrokenContent* broken = application.Find<BrokenContent>();
    if (const std::optional<std::string> fault = broken ? broken->Fault() : std::nullopt)
        return fmt::format("{} cannot run: {}", gameName, *fault);
    return std::nullopt;
}

/// Says why the game goes, also in a box for a player who started it from a menu and sees no terminal.
int Refuse(const std::string& gameName, const std::string& line)
{
    fmt::print(stderr, "{}\n", line);
    ShowErrorBox(gameName, line);
    return EXIT_FAILURE;
}

} // namespace

int RunInWindow(const std::string& gameName, const std::string& firstScene)
try {
    // Before anything that opens a file or writes a line.
    OpenClosedStandardStreams();
    const std::optional<std::string> refusal = Play(gameName, firstScene);
    return refusal ? Refuse(gameName, *refusal) : EXIT_SUCCESS;
} catch (const std::bad_alloc&) {
    // At once, and with no box, which would take memory too.
    fmt::print(stderr, "{} cannot run: {}\n", gameName, BrokenContent::kOutOfMemory);
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    return Refuse(gameName, fmt::format("{} cannot run: {}", gameName, error.what()));
}

} // namespace engine
