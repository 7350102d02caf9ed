/*
 * Derives the view's size and place from one stored window size, so nothing else needs updating
 * after SetWindowSize.
 */
#include "engine/render/Screen.h"

#include "engine/core/Application.h"

namespace engine {

namespace {

struct ScreenState : System {
    Vector2Int windowSize{540, 960};
};

} // namespace

Vector2Int Screen::Size()
{
    const Vector2Int window = WindowSize();
    // Adding 3 before dividing by 4 rounds up: a window 961 high allows a width of 721, not 720.
    return {std::min(window.x, (window.y * 3 + 3) / 4), window.y};
}

Vector2Int Screen::WindowSize()
{
    return GetSystem<ScreenState>().windowSize;
}

void Screen::SetWindowSize(int width, int height)
{
    GetSystem<ScreenState>().windowSize = {std::max(width, 1), std::max(height, 1)};
}

Vector2Int Screen::Origin()
{
    return (WindowSize() - Size()) / 2;
}

} // namespace engine
