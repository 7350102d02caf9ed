/*
 * Sizes rectangles to their content with an upper limit. The first fitter measures and sets the
 * width itself; the second lets the base class fit each axis and then cuts back what exceeds an
 * enabled limit. Its limit setters rebuild only when the value changes.
 */
#include "interface/layout/ContentFitters.h"

#include "engine/ui/layout/Layout.h"

namespace game {

REGISTER_TYPES(LimitedContentFitter, CustomContentFitter);

void LimitedContentFitter::Describe(TypeBuilder<LimitedContentFitter>& type)
{
    type.Field("_maxWidth", &LimitedContentFitter::_maxWidth)
        .Field("_rectTransform", &LimitedContentFitter::_rectTransform)
        .Method("Resize", &LimitedContentFitter::Resize);
}

void LimitedContentFitter::Resize()
{
    // With a limit of 500, a preferred width of 620 gives 500 and one of 320 gives 320.
    _rectTransform->SetSize(Horizontal, std::min(PreferredSize(*_rectTransform, Horizontal), _maxWidth));
}

void CustomContentFitter::Describe(TypeBuilder<CustomContentFitter>& type)
{
    type.Field("limitWidth", &CustomContentFitter::_limitWidth)
        .Field("limitHeight", &CustomContentFitter::_limitHeight)
        .Field("maxWidth", &CustomContentFitter::_maxWidth)
        .Field("maxHeight", &CustomContentFitter::_maxHeight)
        .Field("rect", &CustomContentFitter::_rect)
        .Method("ForceRebuild", &CustomContentFitter::ForceRebuild);
}

void CustomContentFitter::ForceRebuild()
{
    // Width goes first, because the height of wrapped text can depend on it.
    SetLayoutHorizontal();
    SetLayoutVertical();
}

void CustomContentFitter::SetLayoutHorizontal()
{
    ContentFitter::SetLayoutHorizontal();
    RefreshSize();
}

void CustomContentFitter::SetLayoutVertical()
{
    ContentFitter::SetLayoutVertical();
    RefreshSize();
}

void CustomContentFitter::RefreshSize()
{
    // Without a rectangle the limits have no effect, and the base class's fit stands.
    if (!_rect)
        return;
    if (_limitWidth && _rect->Size().x > _maxWidth)
        _rect->SetSizeDelta({_maxWidth, _rect->SizeDelta().y});
    if (_limitHeight && _rect->Size().y > _maxHeight)
        _rect->SetSizeDelta({_rect->SizeDelta().x, _maxHeight});
}

} // namespace game
