#include "engine/platform/Window.h"

#include "engine/core/Error.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#include <sys/resource.h>
#endif

#include <new>
#include <string>
#include <string_view>

namespace engine {

namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};

/// With no display the library falls back on a driver that shows nothing, and the game would run unseen.
bool IsInvisibleFallback()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

/// Probing for Wayland outside a desktop login prints an error of its own before ours.
void SkipUnusableDrivers()
{
#if defined(__linux__) && !defined(__ANDROID__)
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
#endif
}

/// Shrinks a window that would not fit on the desktop, keeping its shape.
glm::ivec2 FitOnDesktop(glm::ivec2 size)
{
    constexpr float kLargestShare = 0.92f; // leaves room for the title bar
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const glm::vec2 room = glm::vec2(desktop.w, desktop.h) * kLargestShare / glm::vec2(size);
    return glm::vec2(size) * std::min({1.0f, room.x, room.y});
}

/// The software driver starts a thread for each core, and glibc gives every thread that allocates a heap of its own,
/// each taking 64 MiB of address space: 2.5 GiB in all on 15 cores, for a game that uses some 150 MiB. A few heaps
/// shared by all keep a launch within a limit on its address space.
void ShareHeapsAmongThreads()
{
#ifdef __GLIBC__
    constexpr int kHeaps = 2;
    mallopt(M_ARENA_MAX, kHeaps);
#endif
}

/// The software driver does not check every allocation it makes while it makes a context, nor its shader compiler
/// while it draws: one that fails crashes it. So under a limit on the address space, a launch that could not have the
/// room that the window, the menus and a battle take (some 700 MB on 15 cores, most of it the stacks of the driver's
/// threads) stops before, as one that ran out of memory.
void EnsureRoomForTheWindow()
{
#ifdef __linux__
    constexpr std::size_t kRoom = std::size_t{680} << 20;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    void* room = mmap(nullptr, kRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        throw std::bad_alloc();
    munmap(room, kRoom);
#endif
}

} // namespace

namespace {

/// The box keeps each line of its text on one line, however wide: a long one would run off the screen.
constexpr std::size_t kBoxColumns = 72;

/// The text broken at spaces into lines of at most that many columns, where its words allow.
std::string Wrapped(std::string_view text, std::size_t columns)
{
    std::string wrapped;
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > columns) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (wrapped.size() > lineStart) {
            wrapped += ' ';
        }
        wrapped += word;
        text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    }
    return wrapped;
}

} // namespace

void ShowErrorBox(const std::string& title, const std::string& message)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message, kBoxColumns).c_str(), nullptr);
}

Window::Video::Video(bool isOffscreen)
{
    ShareHeapsAmongThreads();
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SkipUnusableDrivers();
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("No display was found ({})", SDL_GetError());
    if (IsInvisibleFallback()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("No display was found");
    }
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowSettings& settings)
    : _video(settings.isOffscreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    EnsureRoomForTheWindow();
    if (!TryOpen(settings))
        throw Error("OpenGL ES 3.0 is not available ({})", SDL_GetError());
    if (!settings.isOffscreen) {
        SDL_SetWindowMinimumSize(_window.get(), kSmallestSize.x, kSmallestSize.y);
        SDL_GL_SetSwapInterval(1);
    }
}

bool Window::TryOpen(const WindowSettings& settings)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the window only receives finished pictures

    const glm::ivec2 size = settings.isOffscreen ? settings.size : FitOnDesktop(settings.size);
    _window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

glm::ivec2 Window::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const
{
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::Present()
{
    SDL_GL_SwapWindow(_window.get());
}

} // namespace engine
