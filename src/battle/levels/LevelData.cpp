/*
 * Registers the two config types and describes their private fields to the type builder, each
 * under the member's own name. Nothing is computed or checked here, and the getters hand the
 * values out as const references.
 */
#include "battle/levels/LevelData.h"

#include "battle/waves/SpawnConfig.h"
#include "economy/gacha/Categories.h"
#include "screens/loading/LoadingData.h"

namespace game {

REGISTER_TYPES(LevelUpConfig, LevelData);

void LevelUpConfig::Describe(TypeBuilder<LevelUpConfig>& type)
{
    type.Field("_requiredXP", &LevelUpConfig::_requiredXP).Field("_fullGachaLevels", &LevelUpConfig::_fullGachaLevels);
}

void LevelData::Describe(TypeBuilder<LevelData>& type)
{
    type.Field("_biomeName", &LevelData::_biomeName)
        .Field("_loadingData", &LevelData::_loadingData)
        .Field("_spawnConfig", &LevelData::_spawnConfig)
        .Field("_levelUpConfig", &LevelData::_levelUpConfig)
        .Field("_gachaExcludes", &LevelData::_gachaExcludes);
}

} // namespace game
