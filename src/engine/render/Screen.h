#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

namespace engine {

/// The game's view, in pixels from its bottom left. It fills the window up to a shape of 3:4; in a wider one it stands
/// in the middle with a frame at its sides.
class Screen {
public:
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static Vector2Int Size();

    static Vector2Int WindowSize();
    static void SetWindowSize(int width, int height);
    /// Where the view's bottom left corner lies in the window.
    static Vector2Int Origin();
    /// Converts a point in the window's pixels, also counted from the bottom left.
    static Vector2 FromWindow(Vector2 point) { return point - Vector2(Origin()); }
};

} // namespace engine
