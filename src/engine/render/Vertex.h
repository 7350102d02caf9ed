#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"

#include <cstdint>

namespace engine {

using Index = std::uint32_t;

/// A corner of a triangle made anew each frame. Shaders read it as `aPosition`, `aUv`, `aColor`, `aExtra0`, `aExtra1`.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color color{1, 1, 1, 1};
    Vector4 extra0;
    Vector4 extra1;
};

} // namespace engine
