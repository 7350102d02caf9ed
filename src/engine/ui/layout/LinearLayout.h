#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Lines its children up. Where it controls a size, children with a wish (text, layouts, layout elements) get it and
/// the others keep theirs; where it expands one, all of them share the whole room.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutValue(_spacing, spacing); }

    SizeWish Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    SizeWish WishOf(const RectTransform& member, Axis axis) const;
    SizeWish MeasureMembers(Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
    bool _reverse = false;
};

/// A row, from the left.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Horizontal) {}
};

/// A column, from the top.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Vertical) {}
};

} // namespace engine
