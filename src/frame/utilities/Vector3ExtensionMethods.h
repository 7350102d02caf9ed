#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

inline Vector3 ExcludeX(Vector3 vector)
{
    return {0.0f, vector.y, vector.z};
}

inline Vector3 ExcludeY(Vector3 vector)
{
    return Flat(vector);
}

inline Vector3 ExcludeZ(Vector3 vector)
{
    return {vector.x, vector.y, 0.0f};
}

/// A viewport point as an offset from the middle of the view.
inline Vector3 ViewportCenter(Vector3 point)
{
    return {point.x - 0.5f, point.y - 0.5f, 0.0f};
}

/// These change the vector they are given, and so are kept apart from the engine's `WithY`, which makes a copy.
namespace Vector3ExtensionMethods {

inline Vector3& WithX(Vector3& vector, float value)
{
    vector.x = value;
    return vector;
}

inline Vector3& WithY(Vector3& vector, float value)
{
    vector.y = value;
    return vector;
}

inline Vector3& WithZ(Vector3& vector, float value)
{
    vector.z = value;
    return vector;
}

} // namespace Vector3ExtensionMethods

} // namespace game
