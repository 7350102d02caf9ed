/*
 * Lines members up along `_direction` and sizes them separately on the other axis. Both measuring
 * and arranging get each member's wish from `WishOf`, so the totals and the sizes handed out agree
 * as long as no member changes in between. Along the line, members share the room; across it, each
 * is sized on its own.
 */
#include "engine/ui/layout/LinearLayout.h"

namespace engine {

REGISTER_TYPES(LinearLayout, HorizontalLayout, VerticalLayout);

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type)
{
    // `_direction` is not among the fields, since the row and column subclasses fix it in their
    // constructors.
    type.Field("_spacing", &LinearLayout::_spacing)
        .Field("_controlWidth", &LinearLayout::_controlWidth)
        .Field("_controlHeight", &LinearLayout::_controlHeight)
        .Field("_expandWidth", &LinearLayout::_expandWidth)
        .Field("_expandHeight", &LinearLayout::_expandHeight)
        .Field("_reverse", &LinearLayout::_reverse);
}

SizeWish LinearLayout::Measure(Axis axis) const
{
    const SizeWish members = MeasureMembers(axis);
    const float padding = GetPadding().Total()[axis];
    // The group's own flexible share stays 0: members that would stretch do not make the group
    // itself stretch in an outer layout.
    return {members.min + padding, members.preferred + padding};
}

void LinearLayout::Arrange(Axis axis)
{
    if (axis == _direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

SizeWish LinearLayout::WishOf(const RectTransform& member, Axis axis) const
{
    const bool controls = axis == Horizontal ? _controlWidth : _controlHeight;
    const bool expands = axis == Horizontal ? _expandWidth : _expandHeight;
    // An uncontrolled axis does not consult the content, so the member's present size becomes both
    // its minimum and its preferred size below.
    const auto wish = controls ? MeasureWish(member, axis) : std::nullopt;
    if (!expands)
        return wish.value_or(SizeWish{member.Size()[axis], member.Size()[axis]});
    // Without a measured wish an expanding member starts from zero, not from its current size.
    // Three such members therefore share the room in equal parts.
    SizeWish expanded = wish.value_or(SizeWish());
    expanded.flexible = std::max(expanded.flexible, 1.0f);
    return expanded;
}

SizeWish LinearLayout::MeasureMembers(Axis axis) const
{
    const auto members = Members();
    const bool isAlong = axis == _direction;
    // Sizes add up along the line, while across it the largest member decides.
    const auto combine = [isAlong](float total, float size) { return isAlong ? total + size : std::max(total, size); };
    // The check for no members matters because `size() - 1` is unsigned and would wrap around to a
    // huge count.
    const float gaps = isAlong && !members.empty() ? _spacing * static_cast<float>(members.size() - 1) : 0;
    SizeWish total{gaps, gaps};
    for (const RectTransform* member : members) {
        const SizeWish wish = WishOf(*member, axis);
        total = {combine(total.min, wish.min), combine(total.preferred, wish.preferred),
                 combine(total.flexible, wish.flexible)};
    }
    return total;
}

void LinearLayout::ArrangeAlong()
{
    const SizeWish total = MeasureMembers(_direction);
    const float room = InnerSize(_direction);
    // A minimum of 100, a preferred size of 200 and room for 150 give 0.5: each member gets half
    // the way from its minimum to its preferred size. The gaps are in both totals and so do not
    // shrink.
    const float granted = InverseLerp(total.min, total.preferred, room);
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

    auto members = Members();
    if (_reverse)
        std::ranges::reverse(members);
    float offset = AlignedOffset(_direction, Lerp(total.min, total.preferred, granted) + spare);
    for (RectTransform* member : members) {
        const SizeWish wish = WishOf(*member, _direction);
        // Room left over is split by flexible share: 60 spare over shares of 1 and 2 adds 20 and
        // 40.
        const float size =
            Lerp(wish.min, wish.preferred, granted) + (spare > 0 ? spare * wish.flexible / total.flexible : 0);
        Place(*member, _direction, offset, size);
        offset += size + _spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis)
{
    const float room = InnerSize(axis);
    for (RectTransform* member : Members()) {
        const SizeWish wish = WishOf(*member, axis);
        // In a room of 100, a preferred 150 is cut to 100, but a minimum of 120 stays 120 and
        // sticks out.
        const float size = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
        Place(*member, axis, AlignedOffset(axis, size), size);
    }
}

} // namespace engine
