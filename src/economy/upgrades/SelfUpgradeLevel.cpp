/*
 * Reads the upgrade key that the formula's owner carries under a tag and asks the upgrade manager
 * for its present level.
 */
#include "economy/upgrades/SelfUpgradeLevel.h"

#include "attributes/bag/AttributableIds.h"
#include "economy/upgrades/UpgradeManager.h"

namespace game {

REGISTER_TYPES(SelfUpgradeLevel);

void SelfUpgradeLevel::Describe(TypeBuilder<SelfUpgradeLevel>& type)
{
    type.Field("_tag", &SelfUpgradeLevel::_tag);
}

float SelfUpgradeLevel::RawValue(const FormulaQuery& query) const
{
    if (const Ref<UpgradeKeyAttribute> key = query.owner->GetAttribute<UpgradeKeyAttribute>(_tag))
        return static_cast<float>(query.Resolve<UpgradeManager>().GetUpgradeLevel(key->Value()));
    // An owner without the key counts as level 0, so the formula still gets a number.
    Log::Warning("Upgrade key not found at {} ({})", IdOf(*query.owner), query.owner->GetType().Name());
    return 0;
}

} // namespace game
