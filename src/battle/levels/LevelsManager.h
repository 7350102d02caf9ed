#pragma once

#include "battle/levels/LevelsConfig.h"
#include "engine/core/Event.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;

/// Keeps how far the player has come and which level is fought next. A total level counts through the whole run:
/// 0 is the tutorial, then come the default sequence's levels, then the endless loop's.
class LevelsManager : public IInitializable {
public:
    void Construct(std::shared_ptr<LevelsConfig> levelsConfig, DatabaseManager& databaseManager);
    void Initialize() override;

    const std::string& SelectedSequenceId() const { return _selectedSequenceId; }
    int SelectedLevel() const { return _selectedLevel; }
    /// Whether the next or current battle is one of the endless loop's, whatever the config calls it.
    bool IsLoopSelected() const { return _selectedSequenceId == _levelsConfig->LoopSequenceId(); }
    int GetTotalLevelFromSelected() const;

    /// The latest level reached in the selected sequence, in the given one (0 if unknown), and in the whole run.
    int LatestLevel() const { return GetLastestLevel(_selectedSequenceId); }
    int GetLastestLevel(std::string_view sequenceId) const { return _latestLevels.GetOr(sequenceId); }
    int LastTotalLevel() const;

    const LevelSequence* GetSequenceData(std::string_view sequenceId) const;
    Ref<LevelData> GetLevelData(std::string_view sequenceId, int level) const;
    Ref<LevelData> GetSelectedLevelData() const { return GetLevelData(_selectedSequenceId, _selectedLevel); }
    Ref<LevelData> GetLastLevelData() const { return GetLastLevelData(_selectedSequenceId); }
    Ref<LevelData> GetLastLevelData(std::string_view sequenceId) const;

    /// Null for an unknown name.
    const BiomeData* GetBiomeData(std::string_view biomeName) const;
    /// How many levels of that biome come before the total level.
    int SameBiomeBeforeAmount(std::string_view biomeName, int totalLevel) const;

    void SelectSequence(const std::string& sequenceId, bool saveToDatabase);
    void SelectLevelFromTotalLevel(int level);
    /// Moves a sequence's latest level, without saving it.
    Ref<LevelData> SelectLevel(int level) { return SelectLevel(_selectedSequenceId, level); }
    Ref<LevelData> SelectLevel(const std::string& sequenceId, int level);

    /// The latest level was won: on to the next one, and into the loop after the default sequence's last.
    void IncreaseLevel();
    void IncreaseLevel(const std::string& sequenceId);

    /// The best wave reached in a total level; `ProvideWave` never lowers it.
    int GetLevelWave(int level) const { return _levelsWaves.GetOr(level); }
    void ProvideWave(int level, int wave);

    /// Whether the last battle finished a sequence for the first time.
    bool FirstComplete() const { return _firstComplete; }
    void SetFirstComplete() { _firstComplete = true; }
    void ResetFirstComplete() { _firstComplete = false; }

    Event<> OnLastLevelChanged;

private:
    using LatestLevels = OrderedMap<std::string, int>;
    using BestWaves = OrderedMap<int, int>;

    struct Place {
        std::string sequenceId;
        int level;
    };

    int DefaultLevelsCount() const;
    Place PlaceOf(int totalLevel) const;
    void LoadLatestLevels();
    /// The latest level that play can reach in a sequence.
    int HighestLevel(const std::string& sequenceId) const;
    void LoadBestWaves();
    void LoadSelection();
    void SaveLatestLevels();
    void SaveSelection();

    std::shared_ptr<LevelsConfig> _levelsConfig;
    DatabaseManager* _databaseManager = nullptr;
    LatestLevels _latestLevels;
    std::string _selectedSequenceId;
    int _selectedLevel = 1;
    BestWaves _levelsWaves;
    bool _firstComplete = false;
};

} // namespace game
