/*
 * Describes the nested wave data, from a level's config through its waves and spawners down to the
 * groups, and holds the few computations made on it. Once a wave has been loaded, its spawner ids
 * are made distinct, so that an id stands for one spawner within that wave.
 */
#include "battle/waves/SpawnConfig.h"

#include "economy/rewards/Rewards.h"
#include "frame/Constants.h"
#include "presentation/colors/ColorAttributes.h"

#include <set>

namespace game {

REGISTER_TYPES(SpawnConfig);

void UnitsSpawnData::Describe(TypeBuilder<UnitsSpawnData>& type)
{
    type.Field("_unitType", &UnitsSpawnData::_unitType)
        .Field("_colorChannel", &UnitsSpawnData::_colorChannel)
        .Field("_unitCount", &UnitsSpawnData::_unitCount)
        .Field("_spawnInterval", &UnitsSpawnData::_spawnInterval)
        .Field("_preSpawnDelay", &UnitsSpawnData::_preSpawnDelay)
        .Field("_healthModifier", &UnitsSpawnData::_healthModifier)
        .Field("_rewards", &UnitsSpawnData::_rewards);
}

UnitsSpawnData::UnitsSpawnData() : _rewards(Make<ItemReward>(Constants::Coins, 1)) {}

void SpawnerData::Describe(TypeBuilder<SpawnerData>& type)
{
    type.Field("_spawnerId", &SpawnerData::_spawnerId)
        .Field("_spawnData", &SpawnerData::_spawnData)
        .Shorthand("_spawnData");
}

Color SpawnerData::GetColor() const
{
    static constexpr Color kColors[] = {{0.3f, 0.3f, 1, 0.5f}, {1, 0.3f, 0.3f, 0.5f}, {0.3f, 1, 0.3f, 0.5f},
                                        {1, 1, 0.3f, 0.5f},    {1, 0.3f, 1, 0.5f},    {0.3f, 1, 1, 0.5f}};
    // Ids 0 to 5 each have a tint. A negative id, or one from 6 up, gets translucent white instead
    // of reading outside the array.
    return _spawnerId >= 0 && _spawnerId < std::ssize(kColors) ? kColors[_spawnerId] : Color{1, 1, 1, 0.5f};
}

void Wave::Describe(TypeBuilder<Wave>& type)
{
    type.Field("_bossWave", &Wave::_bossWave)
        .Field("_healthModifier", &Wave::_healthModifier)
        .Field("_spawnersData", &Wave::_spawnersData)
        .Field("_postSpawnDelay", &Wave::_postSpawnDelay)
        .AfterLoad(&Wave::OnValidate);
}

int Wave::EnemyCount() const
{
    // Counts units, not groups: one spawner with groups of 3 and 2 beside another with a group of
    // 4 gives 9. A wave without spawners gives 0.
    int count = 0;
    for (const SpawnerData& spawner : _spawnersData) {
        for (const UnitsSpawnData& group : spawner.SpawnData())
            count += group.UnitCount();
    }
    return count;
}

void Wave::OnValidate()
{
    std::set<int> ids;
    // Earlier spawners keep their ids and later ones move up: 0, 0, 1 becomes 0, 1, 2, because the
    // second has taken 1 by the time the third is looked at.
    for (SpawnerData& spawner : _spawnersData) {
        // The insert is both test and reservation: it fails while the id is taken, and the one
        // that succeeds blocks the id for the spawners that follow.
        while (!ids.insert(spawner.SpawnerId()).second)
            spawner.IncreaseId();
    }
}

void SpawnConfig::Describe(TypeBuilder<SpawnConfig>& type)
{
    type.Field("_color1", &SpawnConfig::_color1)
        .Field("_color2", &SpawnConfig::_color2)
        .Field("_useHealthFormula", &SpawnConfig::_useHealthFormula)
        .Field("_healthMultiplier", &SpawnConfig::_healthMultiplier)
        .Field("_healthFormulaValue", &SpawnConfig::_healthFormulaValue)
        .Field("_waves", &SpawnConfig::_waves);
}

} // namespace game
