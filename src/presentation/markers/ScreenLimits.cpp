/*
 * Supplies the margins that keep markers off the screen's edges, with several sources for the four
 * indents. Marker asks for them each time it works out its bounds, and raises one that is smaller
 * than half its image.
 */
#include "presentation/markers/ScreenLimits.h"

#include "engine/render/Screen.h"

namespace game::Markers {

REGISTER_TYPES(ConstScreenLimits, RelativeScreenLimits, ComplexScreenLimits);

void ConstScreenLimits::Describe(TypeBuilder<ConstScreenLimits>& type)
{
    type.Field("_downIndent", &ConstScreenLimits::_downIndent)
        .Field("_upIndent", &ConstScreenLimits::_upIndent)
        .Field("_leftIndent", &ConstScreenLimits::_leftIndent)
        .Field("_rightIndent", &ConstScreenLimits::_rightIndent);
}

void RelativeScreenLimits::Describe(TypeBuilder<RelativeScreenLimits>& type)
{
    type.Field("_downIndentPercent", &RelativeScreenLimits::_downIndentPercent)
        .Field("_upIndentPercent", &RelativeScreenLimits::_upIndentPercent)
        .Field("_leftIndentPercent", &RelativeScreenLimits::_leftIndentPercent)
        .Field("_rightIndentPercent", &RelativeScreenLimits::_rightIndentPercent);
}

// Vertical indents come from the height and horizontal ones from the width, so equal percentages
// give unequal margins on a screen that is not square. The size is read at each call, so the
// margins follow a change of resolution.
float RelativeScreenLimits::DownIndent() const
{
    return GetIndent(static_cast<float>(Screen::Height()), _downIndentPercent);
}

float RelativeScreenLimits::UpIndent() const
{
    return GetIndent(static_cast<float>(Screen::Height()), _upIndentPercent);
}

float RelativeScreenLimits::LeftIndent() const
{
    return GetIndent(static_cast<float>(Screen::Width()), _leftIndentPercent);
}

float RelativeScreenLimits::RightIndent() const
{
    return GetIndent(static_cast<float>(Screen::Width()), _rightIndentPercent);
}

void ComplexScreenLimits::Describe(TypeBuilder<ComplexScreenLimits>& type)
{
    type.Field("_constDownIndent", &ComplexScreenLimits::_constDownIndent)
        .Field("_constUpIndent", &ComplexScreenLimits::_constUpIndent)
        .Field("_constLeftIndent", &ComplexScreenLimits::_constLeftIndent)
        .Field("_constRightIndent", &ComplexScreenLimits::_constRightIndent);
}

} // namespace game::Markers
