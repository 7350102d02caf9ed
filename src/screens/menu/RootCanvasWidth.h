#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// The width of the screen in an element's own pixels: how far it must slide to be out of sight.
inline float RootCanvasWidth(const Component& element)
{
    return RectOf(*Canvas::RootOf(*element.GetTransform())).Size().x;
}

} // namespace game
