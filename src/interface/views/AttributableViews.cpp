/*
 * Shows single attributes of a record as text or a picture. Initialize is the common entry: it
 * accepts records that are attribute bags, remembers them and calls the Show of the concrete view.
 * The auto-size view builds on the plain name view and then fits the text and its rectangle.
 */
#include "interface/views/AttributableViews.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/ReferenceAttributes.h"
#include "attributes/values/ValueAttributes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(AttributableNameView, AttributableAutoSizeNameView, AttributableSpriteView, LevelAttributableView);

void AttributableView::Initialize(Ref<IData> data)
{
    // The cast yields null for a null record or another kind, and then both the display and
    // LastData stay unchanged.
    if (const Ref<IAttributable> bag = Cast<IAttributable>(data)) {
        SetLastData(data);
        Show(*bag);
    }
}

void AttributableNameView::Describe(TypeBuilder<AttributableNameView>& type)
{
    type.Field("_nameText", &AttributableNameView::_nameText);
}

void AttributableNameView::Show(const IAttributable& bag)
{
    _nameText->SetText(bag.GetValueOr<StaticsTag, NameAttribute>());
}

void AttributableAutoSizeNameView::Describe(TypeBuilder<AttributableAutoSizeNameView>& type)
{
    type.Field("_defaultFontSize", &AttributableAutoSizeNameView::_defaultFontSize)
        .Field("_minFontSize", &AttributableAutoSizeNameView::_minFontSize)
        .Field("_maxWidth", &AttributableAutoSizeNameView::_maxWidth)
        .Field("_rectTransform", &AttributableAutoSizeNameView::_rectTransform);
}

void AttributableAutoSizeNameView::Show(const IAttributable& bag)
{
    AttributableNameView::Show(bag);
    _nameText->SetAutoSize(false);
    // The default size is restored before measuring; otherwise the width would reflect the size
    // left by the previous name.
    _nameText->SetFontSize(_defaultFontSize);

    const float width = _nameText->PreferredWidth();
    // With default size 40 and maximum width 200, a width of 250 gives size 32. If the minimum is
    // 36, then 36 is used and the text may stay wider than the maximum.
    if (width > _maxWidth)
        _nameText->SetFontSize(std::max(_minFontSize, _defaultFontSize * _maxWidth / width));

    if (!_rectTransform)
        _rectTransform = _nameText->GetComponent<RectTransform>();
    // The width was measured at the default size, so 150 stays 150 and 250 becomes 200. The height
    // is kept.
    _rectTransform->SetSizeDelta({std::min(width, _maxWidth), _rectTransform->SizeDelta().y});
}

void AttributableSpriteView::Describe(TypeBuilder<AttributableSpriteView>& type)
{
    type.Field("_image", &AttributableSpriteView::_image);
}

void AttributableSpriteView::Show(const IAttributable& bag)
{
    _image->SetSprite(bag.GetValueOr<StaticsTag, SpriteAttribute>());
}

void LevelAttributableView::Describe(TypeBuilder<LevelAttributableView>& type)
{
    type.Field("_nameText", &LevelAttributableView::_nameText).Field("_prefix", &LevelAttributableView::_prefix);
}

void LevelAttributableView::Show(const IAttributable& bag)
{
    const Ref<LevelAttribute> level = bag.GetAttribute<VariablesTag, LevelAttribute>();
    // A bag without a level shows the prefix alone.
    _nameText->SetText(level ? _prefix + std::to_string(level->Value()) : _prefix);
}

} // namespace game
