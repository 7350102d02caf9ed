/*
 * Sets its rectangle's size along an axis to the minimum or preferred size that MeasureWish finds.
 */
#include "engine/ui/layout/ContentFitter.h"

namespace engine {

REGISTER_TYPES(ContentFitter);

void ContentFitter::Describe(TypeBuilder<ContentFitter>& type)
{
    type.Field("_horizontalFit", &ContentFitter::_horizontalFit).Field("_verticalFit", &ContentFitter::_verticalFit);
}

void ContentFitter::Fit(Axis axis, FitMode mode)
{
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rect = GetRectTransform();
    // Without a wish, the size stays as it is.
    if (const auto wish = MeasureWish(rect, axis))
        rect.SetSize(axis, mode == FitMode::MinSize ? wish->min : wish->preferred);
}

} // namespace engine
