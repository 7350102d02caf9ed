/*
 * Places equal cells row by row, in a grid whose columns and rows Shape works out from the member
 * count. Measure and Arrange share Shape and Span, so they agree on the size. Unless a count is
 * fixed, the columns depend on the inner width, so the width must be settled before the vertical
 * axis.
 */
#include "engine/ui/layout/GridLayout.h"

namespace engine {
namespace {

int LinesNeeded(int cellCount, int cellsPerLine)
{
    // Rounds up: 7 cells at 3 a line need 3 lines.
    return (cellCount + cellsPerLine - 1) / cellsPerLine;
}

} // namespace

REGISTER_TYPES(GridLayout);

void GridLayout::Describe(TypeBuilder<GridLayout>& type)
{
    type.Field("_cellSize", &GridLayout::_cellSize)
        .Field("_spacing", &GridLayout::_spacing)
        .Field("_constraint", &GridLayout::_constraint)
        .Field("_constraintCount", &GridLayout::_constraintCount);
}

void GridLayout::SetConstraint(GridConstraint constraint, int count)
{
    _constraint = constraint;
    SetLayoutValue(_constraintCount, count);
}

SizeWish GridLayout::Measure(Axis axis) const
{
    const float size = Span(axis, Shape(static_cast<int>(Members().size()))) + GetPadding().Total()[axis];
    return {size, size};
}

void GridLayout::Arrange(Axis axis)
{
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    const Vector2Int shape = Shape(count);
    const float start = AlignedOffset(axis, Span(axis, shape));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, member 5 goes to column 2 of row 1.
        const Vector2 cell(i % shape.x, i / shape.x);
        Place(*members[i], axis, start + cell[axis] * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

Vector2Int GridLayout::Shape(int cellCount) const
{
    if (_constraint == GridConstraint::FixedRowCount)
        return {LinesNeeded(cellCount, ConstraintCount()), ConstraintCount()};
    // One spacing is added because n cells have n - 1 gaps: 320 wide with cells of 100 and gaps of
    // 10 gives 3. The 0.01 keeps a rounding error from losing a column.
    const int fitting = FloorToInt((InnerSize(Horizontal) + _spacing.x + 0.01f) / (_cellSize.x + _spacing.x));
    const int columns =
        _constraint == GridConstraint::FixedColumnCount ? ConstraintCount() : std::max(std::min(fitting, cellCount), 1);
    return {columns, LinesNeeded(cellCount, columns)};
}

float GridLayout::Span(Axis axis, Vector2Int shape) const
{
    // With no lines, the subtracted gap would make the span negative.
    return std::max((Vector2(shape) * (_cellSize + _spacing) - _spacing)[axis], 0.0f);
}

} // namespace engine
