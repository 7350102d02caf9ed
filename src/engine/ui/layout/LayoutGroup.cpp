/*
 * Gives layout groups their shared geometry: which children take part, how much room the padding
 * leaves and where a member goes. Subclasses count offsets from the left or top, and `Place` turns
 * these into spans on an axis that points up.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace engine {

REGISTER_TYPES(LayoutGroup);

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Field("_padding", &LayoutGroup::_padding).Field("_alignment", &LayoutGroup::_alignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    auto members = GetRectTransform().ActiveChildRects();
    // Only an enabled element can take its child out; disabling it brings the child back in.
    std::erase_if(members, [](const RectTransform* child) {
        const auto element = child->GetComponent<LayoutElement>();
        return element && element->IsEnabled() && element->IgnoresLayout();
    });
    return members;
}

float LayoutGroup::InnerSize(Axis axis) const
{
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignedOffset(Axis axis, float size) const
{
    const Vector2 point = AlignmentPoint(_alignment);
    // Alignment counts upwards but offsets count downwards, hence the flip. Content larger than
    // the room gives a negative offset wherever it isn't aligned to the left or top.
    return (InnerSize(axis) - size) * (axis == Horizontal ? point.x : 1 - point.y);
}

void LayoutGroup::Place(RectTransform& member, Axis axis, float offset, float size) const
{
    constexpr Vector2 kTopLeft{0, 1};
    // Top padding 10, offset 20 and size 30 give -60: the member reaches from 60 to 30 below the
    // top edge.
    const float low = axis == Horizontal ? _padding.left + offset : -_padding.top - offset - size;
    member.SetSpan(axis, kTopLeft[axis], low, size);
}

} // namespace engine
