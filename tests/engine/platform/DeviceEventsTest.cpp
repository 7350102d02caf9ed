/*
 * Pushes SDL events and raises signals, lets DeviceEvents poll them, and checks what reaches the
 * input and the application. The real SDL queue and the process's own signal handlers are used, so
 * a test must leave neither in a changed state.
 */
#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"
#include "support/OffscreenContext.h"

#include <SDL.h>

#include <unistd.h>

#include <csignal>

namespace engine {

namespace {

/// A window wider than the game's view, which stands 200 pixels from its left edge.
class Devices : public EngineTest {
protected:
    void Send(SDL_Event event)
    {
        // SDL copies the event into its queue, the poll passes it on, and the frame lets the input
        // take it in.
        SDL_PushEvent(&event);
        _events.Poll();
        RunFrames();
    }

    void SendFinger(SDL_EventType type, SDL_FingerID id, float x, float y)
    {
        Send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y, .pressure = 1}});
    }

    void SetUp() override { _events.Poll(); }

    OffscreenContext _context{{1000, 800}};
    // Declared after the context, whose window it needs on construction.
    DeviceEvents _events{_application, _context.GetWindow()};
    Input& _input = GetSystem<Input>();
};

TEST_F(Devices, AFingerKeepsTheLowestFreeSlotAndIsPlacedInTheView)
{
    SendFinger(SDL_FINGERDOWN, 700, 0.5f, 0.5f);
    SendFinger(SDL_FINGERDOWN, 31, 0.5f, 0.5f);
    SendFinger(SDL_FINGERUP, 700, 0.5f, 0.5f);
    SendFinger(SDL_FINGERMOTION, 31, 0.25f, 0.25f);
    EXPECT_FALSE(_input.Finger(0).contact);
    // SDL gives fractions of the window with y downwards: 0.25 * 1000 - 200 = 50, and (1 - 0.25) *
    // 800 = 600. The finger came from (300, 400).
    EXPECT_EQ(_input.Finger(1).position, Vector2(50, 600));
    EXPECT_EQ(_input.Finger(1).delta, Vector2(-250, 200));

    SendFinger(SDL_FINGERDOWN, 5, 0.75f, 0.5f);
    EXPECT_TRUE(_input.Finger(0).contact);
    // The slot's earlier finger was elsewhere, which must not count as movement of the new one.
    EXPECT_EQ(_input.Finger(0).delta, Vector2());
}

TEST_F(Devices, KeysDriveTheAxes)
{
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LEFT}}});
    EXPECT_EQ(Vector2(_input.Axis("Horizontal"), _input.Axis("Vertical")), Vector2(-1, 1));
    Send({.key = {.type = SDL_KEYUP, .keysym = {.scancode = SDL_SCANCODE_W}}});
    EXPECT_EQ(_input.Axis("Vertical"), 0);
}

TEST_F(Devices, TheSystemPausesResumesAndQuitsTheGame)
{
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(_application.IsPaused());
    Send({.type = SDL_APP_DIDENTERFOREGROUND});
    EXPECT_FALSE(_application.IsPaused());
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(_application.IsQuitRequested());
}

TEST_F(Devices, AHangUpQuitsTheGameAtTheNextPollUnlessItWasToBeIgnored)
{
    std::signal(SIGHUP, SIG_IGN); // as under nohup
    // Must leave an ignored hang-up ignored instead of putting its own handler in place.
    DeviceEvents::HandleSignals();
    std::raise(SIGHUP);
    _events.Poll();
    EXPECT_FALSE(_application.IsQuitRequested());

    std::signal(SIGHUP, SIG_DFL);
    DeviceEvents::HandleSignals();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Without a reader the write raises SIGPIPE, which by default would end the process.
    close(ends[0]);
    EXPECT_EQ(write(ends[1], "lost", 4), -1) << "a write that no one reads fails, rather than end the game";
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
    std::raise(SIGHUP);
    EXPECT_FALSE(_application.IsQuitRequested()) << "the handler only takes note";
    _events.Poll();
    EXPECT_TRUE(_application.IsQuitRequested());
    // Signal handling belongs to the whole process and would outlast this test.
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
}

} // namespace

} // namespace engine
