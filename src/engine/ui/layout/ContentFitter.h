#pragma once

#include "engine/ui/layout/LayoutComponent.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its rectangle to the text or the layout on it.
class ContentFitter : public LayoutComponent {
public:
    static void Describe(TypeBuilder<ContentFitter>& type);

    void SetHorizontalFit(FitMode mode) { SetLayoutValue(_horizontalFit, mode); }
    void SetVerticalFit(FitMode mode) { SetLayoutValue(_verticalFit, mode); }

    /// The two steps of the layout pass, in this order.
    virtual void SetLayoutHorizontal() { Fit(Horizontal, _horizontalFit); }
    virtual void SetLayoutVertical() { Fit(Vertical, _verticalFit); }

private:
    void Fit(Axis axis, FitMode mode);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace engine
