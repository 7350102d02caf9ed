/*
 * Describes the level settings to the type builder and looks levels up by sequence and number.
 * Progress is not kept here: callers pass in both the sequence and the level.
 */
#include "battle/levels/LevelsConfig.h"

#include "engine/render/Sprite.h"

namespace game {

REGISTER_TYPES(LevelsConfig);

void BiomeData::Describe(TypeBuilder<BiomeData>& type)
{
    type.Field("_name", &BiomeData::_name)
        .Field("_adjectives", &BiomeData::_adjectives)
        .Field("_sprite", &BiomeData::_sprite);
}

void LevelsConfig::Describe(TypeBuilder<LevelsConfig>& type)
{
    type.Field("_levelsDatabaseKey", &LevelsConfig::_levelsDatabaseKey)
        .Field("_sequenceDatabaseKey", &LevelsConfig::_sequenceDatabaseKey)
        .Field("_wavesDatabaseKey", &LevelsConfig::_wavesDatabaseKey)
        .Field("_defaultSequenceId", &LevelsConfig::_defaultSequenceId)
        .Field("_loopSequenceId", &LevelsConfig::_loopSequenceId)
        .Field("_sequences", &LevelsConfig::_sequences)
        .Field("_biomes", &LevelsConfig::_biomes);
}

std::vector<std::string> LevelsConfig::SequencesIds() const
{
    std::vector<std::string> ids;
    for (const auto& [id, levels] : _sequences)
        ids.push_back(id);
    return ids;
}

Ref<LevelData> LevelsConfig::GetLevelData(std::string_view sequenceId, int level) const
{
    const LevelSequence* levels = GetSequenceData(sequenceId);
    // An empty sequence must leave here, since the remainder below would divide by zero.
    if (!levels || levels->empty())
        return nullptr;
    // With five levels, level 5 gives index 4 and level 6 gives index 0. Raising the level to 1
    // before the cast keeps a 0 from turning into a huge unsigned index.
    return (*levels)[static_cast<std::size_t>(std::max(level, 1) - 1) % levels->size()];
}

} // namespace game
