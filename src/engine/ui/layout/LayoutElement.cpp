/*
 * Merges a layout element's own numbers into the wish measured from its rectangle's content,
 * separately for each axis and each of the three values.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

REGISTER_TYPES(LayoutElement);

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Field("_ignoreLayout", &LayoutElement::_ignoreLayout)
        .Field("_min", &LayoutElement::_min)
        .Field("_preferred", &LayoutElement::_preferred)
        .Field("_flexible", &LayoutElement::_flexible);
}

std::optional<SizeWish> LayoutElement::Override(std::optional<SizeWish> wish, Axis axis) const
{
    // Passing the wish on untouched keeps "no wish" distinct from a wish of zero, so callers can
    // still fall back on the current size.
    if (_min[axis] < 0 && _preferred[axis] < 0 && _flexible[axis] < 0)
        return wish;
    const auto pick = [axis](Vector2 own, float measured) { return own[axis] < 0 ? measured : own[axis]; };
    const SizeWish measured = wish.value_or(SizeWish());
    const float min = pick(_min, measured.min);
    // A minimum of 50 lifts a measured preferred size of 30 to 50.
    return SizeWish{min, std::max(min, pick(_preferred, measured.preferred)), pick(_flexible, measured.flexible)};
}

} // namespace engine
