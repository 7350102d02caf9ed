/*
 * Views that each copy one attribute of a bag into a label or image when Show runs.
 * AttributableCanPurchaseView is registered as a type of its own but shows amounts exactly as its
 * base does.
 */
#include "economy/items/ItemViews.h"

#include "attributes/bag/IAttributable.h"
#include "economy/equipment/EquipmentAttributes.h"
#include "economy/items/ItemAttributes.h"
#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(AttributableAmountView, AttributableCanPurchaseView, AttributableShortNameView, AttributableBigIconView);

void AttributableAmountView::Describe(TypeBuilder<AttributableAmountView>& type)
{
    type.Field("_amountLabel", &AttributableAmountView::_amountLabel)
        .Field("_prefix", &AttributableAmountView::_prefix)
        .Field("_suffix", &AttributableAmountView::_suffix)
        .Field("_hideSingleItem", &AttributableAmountView::_hideSingleItem);
}

void AttributableAmountView::Show(const IAttributable& bag)
{
    const int amount = bag.GetValueOr<DynamicsTag, AmountAttribute>();
    // With `_hideSingleItem` set, any amount below 2 blanks the whole label, prefix and suffix
    // included. With a prefix of "x" and no suffix, 1 gives an empty label and 2 gives "x2".
    _amountLabel->SetText(_hideSingleItem && amount < 2 ? "" : fmt::format("{}{}{}", _prefix, amount, _suffix));
}

void AttributableShortNameView::Show(const IAttributable& bag)
{
    // The label is inherited from AttributableNameView, so this class has no Describe of its own.
    _nameText->SetText(bag.GetValueOr<StaticsTag, ShortNameAttribute>());
}

void AttributableBigIconView::Describe(TypeBuilder<AttributableBigIconView>& type)
{
    type.Field("_image", &AttributableBigIconView::_image);
}

void AttributableBigIconView::Show(const IAttributable& bag)
{
    _image->SetSprite(bag.GetValueOr<StaticsTag, BigIconAttribute>());
}

} // namespace game
