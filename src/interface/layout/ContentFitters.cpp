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
    _rectTransform->SetSize(Horizontal, std::min(PreferredSize(*_rectTransform, Horizontal), _maxWidth));
}

void CustomContentFitter::Describe(TypeBuilder<CustomContentFitter>& type)
{
    type.Field("limitWidth", &CustomContentFitter::limitWidth)
        .Field("limitHeight", &CustomContentFitter::limitHeight)
        .Field("maxWidth", &CustomContentFitter::maxWidth)
        .Field("maxHeight", &CustomContentFitter::maxHeight)
        .Field("rect", &CustomContentFitter::rect)
        .Method("ForceRebuild", &CustomContentFitter::ForceRebuild);
}

void CustomContentFitter::ForceRebuild()
{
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
    if (!rect)
        return;
    if (limitWidth && rect->Size().x > maxWidth)
        rect->SetSizeDelta({maxWidth, rect->SizeDelta().y});
    if (limitHeight && rect->Size().y > maxHeight)
        rect->SetSizeDelta({rect->SizeDelta().x, maxHeight});
}

} // namespace game
