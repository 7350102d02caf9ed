#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// Places its active children. Once disabled it leaves them where they are.
class LayoutGroup : public LayoutComponent {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { SetLayoutValue(_padding, padding); }
    void SetAlignment(Alignment alignment) { SetLayoutValue(_alignment, alignment); }

    virtual SizeWish Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;

protected:
    std::vector<RectTransform*> Members() const;
    float InnerSize(Axis axis) const;
    /// How far something of that size starts from the left or top of the room inside the padding.
    float AlignedOffset(Axis axis, float size) const;
    /// `offset` counts from the left or top of the room inside the padding.
    void Place(RectTransform& member, Axis axis, float offset, float size) const;

private:
    Padding _padding;
    Alignment _alignment = Alignment::Center;
};

} // namespace engine
