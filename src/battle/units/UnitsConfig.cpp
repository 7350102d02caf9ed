/*
 * Registers the unit data types and ties each described field name to the member that holds its
 * value.
 */
#include "battle/units/UnitsConfig.h"

namespace game {

REGISTER_TYPES(UnitData, UnitsConfig);

void UnitsConfig::Describe(TypeBuilder<UnitsConfig>& type)
{
    // The names are separate literals, so renaming a member leaves its field name as it was. A new
    // member needs an entry of its own here, or it stays out of the description.
    type.Field("_playerUnitsData", &UnitsConfig::_playerUnitsData)
        .Field("_enemyUnitsData", &UnitsConfig::_enemyUnitsData)
        .Field("_rageUnitsIds", &UnitsConfig::_rageUnitsIds)
        .Field("_heroesIds", &UnitsConfig::_heroesIds)
        .Field("_loopStartPredictedLevel", &UnitsConfig::_loopStartPredictedLevel)
        .Field("_loopStepLevelPredicted", &UnitsConfig::_loopStepLevelPredicted)
        .Field("_turretsAmount", &UnitsConfig::_turretsAmount)
        .Field("_heroesAndRageAmount", &UnitsConfig::_heroesAndRageAmount)
        .Field("_skillsAmount", &UnitsConfig::_skillsAmount)
        .Field("_turretTalentId", &UnitsConfig::_turretTalentId)
        .Field("_skillsTalentId", &UnitsConfig::_skillsTalentId)
        .Field("_heroesTalentId", &UnitsConfig::_heroesTalentId)
        .Field("_loopStartDeckModifier", &UnitsConfig::_loopStartDeckModifier)
        .Field("_loopStepDeckModifier", &UnitsConfig::_loopStepDeckModifier);
}

} // namespace game
