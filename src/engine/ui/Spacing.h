#pragma once

#include "engine/math/Geometry.h"

namespace engine {

class Reader;
template <class T>
struct Codec;

/// Indexes a `Vector2`.
enum Axis : int { Horizontal, Vertical };

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left of and below what is aligned.
Vector2 AlignmentPoint(Alignment alignment);

/// Room kept free inside a rectangle. Content writes one number, [sides, ends] or [left, top, right, bottom].
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Min() const { return {left, bottom}; }
    Vector2 Max() const { return {right, top}; }
    Vector2 Total() const { return Min() + Max(); }
    Rect Inset(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + Min(), rect.Max() - Max()); }
};

/// The part of its parent that a rectangle is tied to, from 0 to 1. Content writes the name of an `Alignment`,
/// "Stretch", "Stretch" followed by Top, Bottom, Left, Right, X or Y, a point [x, y] or [minX, minY, maxX, maxY].
struct Anchors {
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};
};

template <>
struct Codec<Padding> {
    static void Read(const Reader& reader, Padding& padding);
};

template <>
struct Codec<Anchors> {
    static void Read(const Reader& reader, Anchors& anchors);
};

} // namespace engine
