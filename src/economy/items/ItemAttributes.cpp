/*
 * Registers the item attributes for saving in one group and gives each default-constructed
 * UniqueIdAttribute a GUID of its own.
 */
#include "economy/items/ItemAttributes.h"

#include "economy/items/ItemsProvider.h"
#include "economy/items/ItemsReceiver.h"
#include "engine/reflect/TypeBuilder.h"
#include "frame/utilities/Guid.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Items", AmountAttribute, CapacityAttribute, DescriptionAttribute,
                     ListedDescriptionAttribute, ExpandedDescriptionAttribute, DescriptionBaseBonusAttribute,
                     DescriptionBonusAttribute, DescriptionBonusSecondAttribute, DescriptionForceTierAttribute,
                     ShortNameAttribute, UniqueIdAttribute, ItemAttribute, RarityAttribute, CommonRarityAttribute,
                     RareRarityAttribute, EpicRarityAttribute, MaxLevelEffectAttribute, RestrictedToDropAttribute,
                     ItemsProviderAttribute, ItemsReceiverAttribute);

// The value has to come in through the base constructor, because this class overrides SetValue to
// do nothing; a later SetValue call would leave it unchanged.
UniqueIdAttribute::UniqueIdAttribute() : StringAttribute(NewGuid()) {}

} // namespace game
