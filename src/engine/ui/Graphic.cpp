/*
 * Ties a graphic's colour and press settings to named fields, and on waking claims its rectangle's
 * single graphic slot.
 */
#include "engine/ui/Graphic.h"

namespace engine {

REGISTER_TYPES(Graphic);

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("_color", &Graphic::_color)
        .Field("_raycastTarget", &Graphic::_raycastTarget)
        .Field("_pressMargin", &Graphic::_pressMargin);
}

Rect Graphic::PressArea() const
{
    const Rect rect = GetRectTransform().LocalRect();
    // A margin of 10 makes a rectangle of 100 by 40 take presses over 120 by 60.
    return Rect::FromMinMax(rect.Min() - _pressMargin, rect.Max() + _pressMargin);
}

void Graphic::Awake()
{
    Ref<Graphic>& graphic = GetRectTransform().Parts().graphic;
    if (graphic)
        throw Error("{} has more than one graphic", GetGameObject()->Path());
    graphic = this;
}

} // namespace engine
