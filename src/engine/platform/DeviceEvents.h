#pragma once

#include "engine/input/Input.h"

#include <optional>

// SDL's own names.
union SDL_Event;
struct SDL_TouchFingerEvent; // NOLINT(readability-identifier-naming)
struct SDL_WindowEvent;      // NOLINT(readability-identifier-naming)

namespace engine {

class Application;
class Window;

/// Passes what the operating system reports on to the input and the application.
class DeviceEvents {
public:
    /// From now on a hang-up (SIGHUP, sent when the terminal that started the game closes) quits it at the next
    /// `Poll`, as SIGTERM and SIGINT do, and output that nobody reads any more, such as a pipe whose reader has gone,
    /// fails its writes rather than end the game.
    static void HandleSignals();

    DeviceEvents(Application& application, const Window& window);

    /// Takes everything that has happened since the last call.
    void Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void ReportMouse(int x, int y);
    /// From a share of the window, counted from its top left.
    Vector2 ToScreen(Vector2 share) const;
    void ApplyRequests();

    Application& _application;
    const Window& _window;
    Input& _input;
    std::array<std::optional<std::int64_t>, Input::kFingerCount> _fingerIds;
    bool _isMouseDown = false;
};

} // namespace engine
