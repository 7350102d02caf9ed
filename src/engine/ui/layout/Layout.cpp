/*
 * Settles sizes and positions for a tree of rectangles, one axis at a time. On each axis, fitters
 * run from the leaves up and then groups arrange from the root down. Wishes are measured on
 * demand: a group's `Measure` may call `MeasureWish` for its members, which descends into nested
 * groups.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ContentFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

template <class T>
T* FindEnabled(const RectTransform& rect)
{
    T* component = rect.GetComponent<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

void Fit(RectTransform& rect, Axis axis)
{
    if (auto* fitter = FindEnabled<ContentFitter>(rect))
        axis == Horizontal ? fitter->SetLayoutHorizontal() : fitter->SetLayoutVertical();
}

// Children go before their parent, so a parent that goes by its children's current sizes reads
// ones already fitted.
void FitFromLeaves(RectTransform& rect, Axis axis)
{
    for (RectTransform* child : rect.ActiveChildRects())
        FitFromLeaves(*child, axis);
    Fit(rect, axis);
}

// A group goes before the groups inside it, because each divides up its own size, which the group
// above may just have changed.
void ArrangeFromRoot(RectTransform& rect, Axis axis)
{
    if (auto* group = FindEnabled<LayoutGroup>(rect))
        group->Arrange(axis);
    for (RectTransform* child : rect.ActiveChildRects())
        ArrangeFromRoot(*child, axis);
}

// An enabled group outranks a graphic on the same rectangle. A graphic without a preferred size
// counts as no wish, which differs from a wish of zero.
std::optional<SizeWish> MeasureContent(const RectTransform& rect, Axis axis)
{
    if (const auto* group = FindEnabled<LayoutGroup>(rect))
        return group->Measure(axis);
    const auto* graphic = FindEnabled<Graphic>(rect);
    if (const auto size = graphic ? graphic->PreferredSize(axis) : std::nullopt)
        return SizeWish{.preferred = *size};
    return std::nullopt;
}

} // namespace

std::optional<SizeWish> MeasureWish(const RectTransform& rect, Axis axis)
{
    const auto wish = MeasureContent(rect, axis);
    const auto* element = FindEnabled<LayoutElement>(rect);
    return element ? element->Override(wish, axis) : wish;
}

float PreferredSize(const RectTransform& rect, Axis axis)
{
    const auto wish = MeasureWish(rect, axis);
    return wish ? wish->preferred : rect.Size()[axis];
}

void RebuildLayout(RectTransform& rect)
{
    // Widths come first because the height of wrapped text follows from them.
    for (const Axis axis : {Horizontal, Vertical}) {
        FitFromLeaves(rect, axis);
        ArrangeFromRoot(rect, axis);
    }
}

RectTransform* FindLayoutRoot(RectTransform& rect)
{
    RectTransform* root = &rect;
    // The climb goes on only through direct parents with an enabled group; the first parent
    // without one ends it, even if a group sits higher up.
    while (root->ParentRect() && FindEnabled<LayoutGroup>(*root->ParentRect()))
        root = root->ParentRect();
    return FindEnabled<LayoutGroup>(*root) || FindEnabled<ContentFitter>(*root) ? root : nullptr;
}

} // namespace engine
