/*
 * Binds the config's fields to the names they are read by, and finds an upgrade's data by its key.
 */
#include "economy/upgrades/UpgradeConfig.h"

#include "attributes/bag/AttributableIds.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Upgrade", UpgradeConfig, UpgradeData, UpgradeKeyAttribute);

void UpgradeConfig::Describe(TypeBuilder<UpgradeConfig>& type)
{
    // These names must match the asset's data, whatever the members are called.
    type.Field("_upgradeDatabaseKey", &UpgradeConfig::_upgradeDatabaseKey)
        .Field("_startingUpgradeLevel", &UpgradeConfig::_startingUpgradeLevel)
        .Field("_upgrades", &UpgradeConfig::_upgrades);
}

Ref<UpgradeData> UpgradeConfig::GetUpgradeData(std::string_view key) const
{
    return FirstOrDefaultById(_upgrades, key);
}

} // namespace game
