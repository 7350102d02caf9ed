/*
 * Computes the size of a layout's rectangle from its contents and writes it along one axis,
 * keeping the other. The grid version works from a cell count given by the caller, the column
 * version from the rectangles found below it. Neither refits by itself, so FitToContent has to be
 * called after the contents change.
 */
#include "interface/layout/LayoutSizeFitters.h"

#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"

namespace game {

REGISTER_TYPES(GridLayoutSizeFitter, VerticalLayoutSizeFitter);

void GridLayoutSizeFitter::Describe(TypeBuilder<GridLayoutSizeFitter>& type)
{
    type.Field("_gridLayout", &GridLayoutSizeFitter::_gridLayout)
        .Field("_gridTransform", &GridLayoutSizeFitter::_gridTransform)
        .Method("FitToContent", &GridLayoutSizeFitter::FitToContent);
}

void GridLayoutSizeFitter::FitToContent(int elementsCount)
{
    if (elementsCount < 0)
        return;
    const GridLayout& grid = *_gridLayout;
    if (grid.Constraint() == GridConstraint::Flexible)
        throw Error("The grid {} needs a fixed number of rows or columns to be fitted", grid.ObjectName());

    // A fixed number of rows makes the grid grow sideways, a fixed number of columns downwards.
    const Axis axis = grid.Constraint() == GridConstraint::FixedRowCount ? Horizontal : Vertical;
    // Seven cells in 3 columns need 3 lines, as a started line counts in full. With cells 100
    // high, spacing 10 and padding 20 in total, the height is 300 + 30 + 20 = 350.
    const float lines = std::ceil(static_cast<float>(elementsCount) / static_cast<float>(grid.ConstraintCount()));
    Vector2 size = _gridTransform->SizeDelta();
    size[axis] = (grid.CellSize() * lines + grid.Spacing() * lines + grid.GetPadding().Total())[axis];
    _gridTransform->SetSizeDelta(size);
}

void VerticalLayoutSizeFitter::Describe(TypeBuilder<VerticalLayoutSizeFitter>& type)
{
    type.Field("_layoutGroup", &VerticalLayoutSizeFitter::_layoutGroup)
        .Field("_layoutTransform", &VerticalLayoutSizeFitter::_layoutTransform)
        .Method("FitToContent", &VerticalLayoutSizeFitter::FitToContent);
}

void VerticalLayoutSizeFitter::FitToContent()
{
    float height = _layoutGroup->GetPadding().Total().y;
    for (const Ref<RectTransform>& rect : _layoutTransform->GetComponentsInChildren<RectTransform>()) {
        // The search also returns the layout's own rectangle, whose old height must not be added
        // to the new one.
        if (rect != _layoutTransform)
            height += rect->SizeDelta().y + _layoutGroup->Spacing();
    }
    _layoutTransform->SetSizeDelta({_layoutTransform->SizeDelta().x, height});
}

} // namespace game
