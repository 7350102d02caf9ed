/*
 * Turns SDL's events into calls on the input and the application. Each poll first acts on a noted
 * hang-up and on what the game asks of the system, then empties the event queue, and last hands
 * the window's size to the screen. Fingers and mouse both pass through ToScreen as shares of the
 * window, so one conversion serves them.
 */
#include "engine/platform/DeviceEvents.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <csignal>

namespace engine {

namespace {

/// Set when the terminal that the game was started from goes away. The handler may run at any moment, in any
/// thread, so it only stores this.
volatile std::sig_atomic_t isHungUp = 0;

void NoteHangUp(int /*signal*/)
{
    isHungUp = 1;
}

constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},         {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},   {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},    {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},      {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},        {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl}};

Key ToKey(SDL_Scancode code)
{
    // Rests on both enumerations listing the letters, and the digits 1 to 9, without gaps: D lies
    // 3 after A in each. SDL puts 0 behind 9, so the table holds it instead.
    const auto after = [](Key first, int distance) { return static_cast<Key>(static_cast<int>(first) + distance); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return after(Key::Digit1, code - SDL_SCANCODE_1);
    const auto* named = std::ranges::find(kNamedKeys, code, &std::pair<SDL_Scancode, Key>::first);
    return named == std::end(kNamedKeys) ? Key::None : named->second;
}

} // namespace

void DeviceEvents::HandleSignals()
{
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);

    // A game started under nohup keeps on when its terminal closes, as it was asked to.
    struct sigaction current{};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    struct sigaction quit{};
    quit.sa_handler = NoteHangUp;
    // System calls that the signal interrupts resume where they can, rather than fail with EINTR.
    quit.sa_flags = SA_RESTART;
    sigemptyset(&quit.sa_mask);
    sigaction(SIGHUP, &quit, nullptr);
}

DeviceEvents::DeviceEvents(Application& application, const Window& window)
    : _application(application), _window(window), _input(application.Get<Input>())
{}

void DeviceEvents::Poll()
{
    if (isHungUp) {
        isHungUp = 0;
        Log::Info("The terminal has hung up: quitting");
        _application.RequestQuit();
    }
    ApplyRequests();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    // Read afresh at each poll, so no resize event needs handling.
    const Vector2Int size = _window.PixelSize();
    Screen::SetWindowSize(size.x, size.y);
}

void DeviceEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: // also stands for SIGTERM and SIGINT
    case SDL_APP_TERMINATING: return _application.RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return _application.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return _application.SetPaused(false);
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons leave the pressed state alone, but their position is still reported.
        if (event.button.button == SDL_BUTTON_LEFT)
            _isMouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        return ReportMouse(event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return ReportMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return _input.ReportScroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const Key key = ToKey(event.key.keysym.scancode); key != Key::None)
            _input.ReportKey(key, event.type == SDL_KEYDOWN);
        return;
    case SDL_TEXTINPUT: return _input.ReportText(event.text.text);
    default: return; // the rest mean nothing to the game
    }
}

void DeviceEvents::HandleWindow(const SDL_WindowEvent& event)
{
    // A minimized window may come back maximized, so either event ends the pause.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        _application.SetPaused(true);
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        _application.SetPaused(false);
}

/// A new finger takes the lowest free slot and keeps it until it is lifted.
void DeviceEvents::HandleFinger(const SDL_TouchFingerEvent& event)
{
    // The types above direct are the indirect ones. A device of unknown type, which SDL numbers
    // below it, still counts as a touch screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return; // a touchpad, which moves the mouse instead

    auto slot = std::ranges::find(_fingerIds, std::optional<std::int64_t>(event.fingerId));
    // Only a finger going down may claim a free slot, so one that found none is ignored when it
    // moves or lifts. With 7 and 8 in slots 0 and 1, lifting 7 frees slot 0 for the next finger
    // while 8 keeps slot 1.
    if (slot == _fingerIds.end() && event.type == SDL_FINGERDOWN)
        slot = std::ranges::find(_fingerIds, std::optional<std::int64_t>());
    if (slot == _fingerIds.end())
        return;

    const bool contact = event.type != SDL_FINGERUP;
    *slot = contact ? std::optional(event.fingerId) : std::nullopt;
    // A lifted finger is reported once more, at the place where it left, with a pressure of 0.
    _input.ReportFinger(static_cast<int>(slot - _fingerIds.begin()), contact, ToScreen({event.x, event.y}),
                        contact ? event.pressure : 0.0f);
}

void DeviceEvents::ReportMouse(int x, int y)
{
    // The half aims at the middle of a point. SDL gives the mouse in points, not pixels: x 99 in a
    // window 200 points and 400 pixels wide is a share of 0.4975, which ToScreen scales to pixel
    // 199.
    _input.ReportMouse(_isMouseDown, ToScreen((Vector2(x, y) + 0.5f) / Vector2(_window.PointSize())));
}

Vector2 DeviceEvents::ToScreen(Vector2 share) const
{
    // The height is turned over to count from the bottom: a share of 0.25 in 800 pixels becomes
    // 600.
    return Screen::FromWindow(Vector2(share.x, 1.0f - share.y) * Vector2(_window.PixelSize()));
}

void DeviceEvents::ApplyRequests()
{
    // SDL is called only when its state differs from the one wanted.
    if (_input.IsTyping() != static_cast<bool>(SDL_IsTextInputActive()))
        _input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    _application.KeepsScreenOn() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace engine
