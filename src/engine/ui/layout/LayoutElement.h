#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

/// Overrides what its rectangle asks of the layout around it, or keeps the rectangle out of that layout.
class LayoutElement : public LayoutComponent {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutValue(_ignoreLayout, ignore); }
    void SetPreferred(Vector2 size) { SetLayoutValue(_preferred, size); }

    std::optional<SizeWish> Override(std::optional<SizeWish> wish, Axis axis) const;

private:
    bool _ignoreLayout = false;
    // A negative value overrides nothing.
    Vector2 _min{-1, -1};
    Vector2 _preferred{-1, -1};
    Vector2 _flexible{-1, -1};
};

} // namespace engine
