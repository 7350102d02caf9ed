#pragma once

#include "battle/levels/LevelData.h"
#include "engine/core/OrderedMap.h"

namespace engine {
class Sprite;
}

namespace game {

using LevelSequence = std::vector<std::shared_ptr<LevelData>>;

/// How the menu presents a biome. Its levels are told apart by the adjectives, in order.
class BiomeData {
public:
    static void Describe(TypeBuilder<BiomeData>& type);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& Adjectives() const { return _adjectives; }
    const std::shared_ptr<Sprite>& Picture() const { return _sprite; }

private:
    std::string _name;
    std::vector<std::string> _adjectives;
    std::shared_ptr<Sprite> _sprite;
};

/// Every sequence of levels, the biomes, and where progress is saved.
class LevelsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<LevelsConfig>& type);

    const std::string& LevelsDatabaseKey() const { return _levelsDatabaseKey; }
    const std::string& SequenceDatabaseKey() const { return _sequenceDatabaseKey; }
    const std::string& WavesDatabaseKey() const { return _wavesDatabaseKey; }
    const std::string& DefaultSequenceId() const { return _defaultSequenceId; }
    const std::string& LoopSequenceId() const { return _loopSequenceId; }
    const std::vector<BiomeData>& Biomes() const { return _biomes; }
    std::vector<std::string> SequencesIds() const;

    /// Null for an unknown sequence.
    const LevelSequence* GetSequenceData(std::string_view sequenceId) const { return _sequences.TryGet(sequenceId); }
    /// Levels count from 1 and wrap around; a lower one gives the first. Null for an unknown or empty sequence.
    Ref<LevelData> GetLevelData(std::string_view sequenceId, int level) const;

private:
    std::string _levelsDatabaseKey;
    std::string _sequenceDatabaseKey;
    std::string _wavesDatabaseKey;
    std::string _defaultSequenceId;
    std::string _loopSequenceId;
    OrderedMap<std::string, LevelSequence> _sequences;
    std::vector<BiomeData> _biomes;
};

} // namespace game
