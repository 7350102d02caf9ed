/*
 * Copies a bag's static description into a label each time Show runs; a bag without the attribute
 * gives GetValueOr's default instead.
 */
#include "economy/items/AttributableDescriptionView.h"

#include "attributes/bag/IAttributable.h"
#include "economy/items/ItemAttributes.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(AttributableDescriptionView);

void AttributableDescriptionView::Describe(TypeBuilder<AttributableDescriptionView>& type)
{
    type.Field("_descriptionText", &AttributableDescriptionView::_descriptionText);
}

void AttributableDescriptionView::Show(const IAttributable& bag)
{
    _descriptionText->SetText(bag.GetValueOr<StaticsTag, DescriptionAttribute>());
}

} // namespace game
