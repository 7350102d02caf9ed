#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;
    glm::ivec2 size{540, 960};
    /// Draws into memory and needs no display.
    bool isOffscreen = false;
};

/// Shows an error in a box of its own, titled `title`, until the player closes it. It needs no window and no video
/// driver; where no display can be opened it shows nothing.
void ShowErrorBox(const std::string& title, const std::string& message);

/// A resizable surface whose OpenGL ES 3.0 context is current for as long as it lives.
class Window {
public:
    /// Throws, with one line fit for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);

    glm::ivec2 PixelSize() const;
    /// The size in the units of mouse positions, which are coarser than pixels on a dense display.
    glm::ivec2 PointSize() const;
    void Present();

private:
    /// Keeps the video driver running.
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    bool TryOpen(const WindowSettings& settings);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace engine
