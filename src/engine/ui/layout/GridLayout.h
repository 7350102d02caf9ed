/*
 * Holds the settings of a grid group and hands them to a layout pass through the `LayoutGroup`
 * interface. The pass asks for sizes with `Measure` and places children with `Arrange`, one axis
 * at a time, and both work from the cell size, spacing and constraint kept here.
 */
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Puts its children into equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetLayoutValue(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetLayoutValue(_spacing, spacing); }
    GridConstraint Constraint() const { return _constraint; }
    // A stored count of 0 or -3 reads as 1, so a grid has at least one column or row.
    int ConstraintCount() const { return std::max(_constraintCount, 1); }
    void SetConstraint(GridConstraint constraint, int count);

    SizeWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    /// Columns and rows.
    Vector2Int Shape(int cellCount) const;
    float Span(Axis axis, Vector2Int shape) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
