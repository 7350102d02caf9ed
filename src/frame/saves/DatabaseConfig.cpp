/*
 * Binds the save store's settings, the write delay, version key and text converters, to their
 * field names.
 */
#include "frame/saves/DatabaseConfig.h"

namespace game {

REGISTER_TYPES(DatabaseConfig);

void DatabaseConfig::Describe(TypeBuilder<DatabaseConfig>& type)
{
    type.Field("_providingDelay", &DatabaseConfig::_providingDelay)
        .Field("_versionKey", &DatabaseConfig::_versionKey)
        .Field("_databaseConverters", &DatabaseConfig::_databaseConverters);
}

} // namespace game
