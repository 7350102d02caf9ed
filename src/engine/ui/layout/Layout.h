#pragma once

#include "engine/ui/Spacing.h"

namespace engine {

class RectTransform;

/// What a rectangle asks of a layout along one axis.
struct SizeWish {
    float min = 0;
    float preferred = 0;
    /// Its share of the room left over.
    float flexible = 0;
};

/// From the rectangle's text, layout or layout element; nothing when it has none of them.
std::optional<SizeWish> MeasureWish(const RectTransform& rect, Axis axis);
/// The size it has now when it has no wish.
float PreferredSize(const RectTransform& rect, Axis axis);

/// Settles the layouts at and below a rectangle now, instead of at the end of the frame.
void RebuildLayout(RectTransform& rect);
/// The outermost rectangle whose layout depends on this one; none when no layout does.
RectTransform* FindLayoutRoot(RectTransform& rect);

} // namespace engine
