/*
 * Tracks how far the player has come in the configured level sequences and saves it. Initialize
 * restores the state in a fixed order: the latest levels first, because SelectSequence accepts
 * only ids found among them, then the selection, then the best waves. Progress is held as one
 * latest level per sequence, while callers can also work with a single total level;
 * GetTotalLevelFromSelected and PlaceOf convert between the two by the length of the default
 * sequence. A win goes through IncreaseLevel, which changes the state, raises the event and then
 * queues the saves.
 */
#include "battle/levels/LevelsManager.h"

#include "battle/waves/SpawnConfig.h"
#include "frame/Constants.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"
#include "frame/utilities/SavedNumbers.h"

namespace game {
namespace {

/// More loop levels than years of play could win; it keeps every total level far from overflowing.
constexpr int kMostLoopLevels = 1'000'000;

/// How many of the sequence's first levels have that biome.
int CountBiome(const LevelSequence& levels, std::size_t count, std::string_view biomeName)
{
    // The count must not exceed the sequence's size, for the end of the range is computed from it.
    // Empty slots match no biome.
    return static_cast<int>(
        std::count_if(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(count),
                      [biomeName](const auto& data) { return data && data->BiomeName() == biomeName; }));
}

} // namespace

class LevelsManagerInstaller : public ConfiguredInstaller<LevelsManager, LevelsConfig, "_levelsConfig"> {};

REGISTER_TYPES(LevelsManager, LevelsManagerInstaller);

void LevelsManager::Construct(std::shared_ptr<LevelsConfig> levelsConfig, DatabaseManager& databaseManager)
{
    _levelsConfig = std::move(levelsConfig);
    _databaseManager = &databaseManager;
}

void LevelsManager::Initialize()
{
    LoadLatestLevels();
    LoadSelection();
    LoadBestWaves();
    // Written back at once, so that values corrected on loading and sequences new to the config
    // replace what was stored.
    SaveLatestLevels();
    SaveSelection();
}

void LevelsManager::LoadLatestLevels()
{
    const auto saved = _databaseManager->Load<LatestLevels>(_levelsConfig->LevelsDatabaseKey(), SaveProfile::Plain);
    // Only ids from the config are loaded, so a stored sequence that the config no longer has is
    // dropped, and SelectSequence can then reject it.
    for (const std::string& id : _levelsConfig->SequencesIds()) {
        const int starting = id == _levelsConfig->DefaultSequenceId() ? 1 : 0;
        const int level = saved ? saved->GetOr(id, starting) : starting;
        _latestLevels[id] = KeepSavedWithin(level, starting, HighestLevel(id), _levelsConfig->LevelsDatabaseKey(), id);
    }
}

int LevelsManager::HighestLevel(const std::string& sequenceId) const
{
    if (sequenceId == _levelsConfig->LoopSequenceId())
        return kMostLoopLevels;
    const LevelSequence* levels = GetSequenceData(sequenceId);
    return levels ? static_cast<int>(levels->size()) : 0;
}

void LevelsManager::LoadBestWaves()
{
    const std::string& key = _levelsConfig->WavesDatabaseKey();
    // Best waves are keyed by total level, so one bound serves them all: the highest wave count in
    // any sequence. If that is 30, a stored 45 is out of range.
    int mostWaves = 0;
    for (const std::string& id : _levelsConfig->SequencesIds()) {
        for (const auto& data : *GetSequenceData(id)) {
            if (data && data->GetSpawnConfig())
                mostWaves = std::max(mostWaves, data->GetSpawnConfig()->WavesCount());
        }
    }
    const BestWaves saved = _databaseManager->Load<BestWaves>(key, SaveProfile::Plain).value_or(BestWaves());
    for (const auto& [level, wave] : saved)
        _levelsWaves[level] = KeepSavedWithin(wave, 0, mostWaves, key, fmt::format("the best wave of level {}", level));
    // A first run has nothing stored and compares equal, so it writes nothing; only a corrected
    // wave causes a save.
    if (_levelsWaves != saved)
        _databaseManager->SaveByQueue(key, _levelsWaves);
}

void LevelsManager::LoadSelection()
{
    _selectedSequenceId = _levelsConfig->DefaultSequenceId();
    // The default stays selected if nothing is stored or SelectSequence rejects the id. No save is
    // asked for, as Initialize queues one at the end.
    if (const auto saved =
            _databaseManager->Load<std::string>(_levelsConfig->SequenceDatabaseKey(), SaveProfile::Plain))
        SelectSequence(*saved, false);
}

int LevelsManager::GetTotalLevelFromSelected() const
{
    if (_selectedSequenceId == Constants::TutorialSequence)
        return 0;
    const bool isDefault = _selectedSequenceId == _levelsConfig->DefaultSequenceId();
    return isDefault ? _selectedLevel : DefaultLevelsCount() + _selectedLevel;
}

int LevelsManager::LastTotalLevel() const
{
    int total = 0;
    for (const auto& [id, level] : _latestLevels)
        total += level;
    // A new save holds 1 for the default sequence and 0 elsewhere, which gives 0. With the default
    // at 10 and the loop at 3, it is 10 + 3 - 1 = 12.
    return total - 1;
}

const LevelSequence* LevelsManager::GetSequenceData(std::string_view sequenceId) const
{
    return _levelsConfig->GetSequenceData(sequenceId);
}

Ref<LevelData> LevelsManager::GetLevelData(std::string_view sequenceId, int level) const
{
    return _levelsConfig->GetLevelData(sequenceId, level);
}

Ref<LevelData> LevelsManager::GetLastLevelData(std::string_view sequenceId) const
{
    return GetLevelData(sequenceId, GetLastestLevel(sequenceId));
}

const BiomeData* LevelsManager::GetBiomeData(std::string_view biomeName) const
{
    const std::vector<BiomeData>& biomes = _levelsConfig->Biomes();
    const auto found = std::ranges::find(biomes, biomeName, &BiomeData::Name);
    return found == biomes.end() ? nullptr : &*found;
}

int LevelsManager::SameBiomeBeforeAmount(std::string_view biomeName, int totalLevel) const
{
    // Counted per round of the loop rather than level by level, for a total level may be in the millions.
    const int earlier = std::max(totalLevel - 1, 0);
    const LevelSequence* base = GetSequenceData(_levelsConfig->DefaultSequenceId());
    const int inBase = std::min(earlier, DefaultLevelsCount());
    int amount = base ? CountBiome(*base, static_cast<std::size_t>(inBase), biomeName) : 0;
    const LevelSequence* loop = GetSequenceData(_levelsConfig->LoopSequenceId());
    if (loop && !loop->empty() && earlier > inBase) {
        const auto inLoop = static_cast<std::size_t>(earlier - inBase);
        // With 10 default and 4 loop levels, total level 20 has 19 before it: 10 default ones and
        // 9 in the loop, which are two full rounds plus the first level of a third.
        amount += static_cast<int>(inLoop / loop->size()) * CountBiome(*loop, loop->size(), biomeName) +
                  CountBiome(*loop, inLoop % loop->size(), biomeName);
    }
    return amount;
}

void LevelsManager::SelectSequence(const std::string& sequenceId, bool saveToDatabase)
{
    if (sequenceId == _selectedSequenceId || !_latestLevels.contains(sequenceId))
        return;
    _selectedSequenceId = sequenceId;
    if (saveToDatabase)
        SaveSelection();
}

void LevelsManager::SelectLevelFromTotalLevel(int level)
{
    const Place place = PlaceOf(level);
    _selectedSequenceId = place.sequenceId;
    _selectedLevel = place.level;
    SaveSelection();
    // SelectLevel moves a latest level without saving, so such a move is stored here too.
    SaveLatestLevels();
}

Ref<LevelData> LevelsManager::SelectLevel(const std::string& sequenceId, int level)
{
    _latestLevels[sequenceId] = level;
    return GetLastLevelData(sequenceId);
}

void LevelsManager::IncreaseLevel()
{
    const std::string& loop = _levelsConfig->LoopSequenceId();
    const bool isDefault = _selectedSequenceId == _levelsConfig->DefaultSequenceId();
    // With 10 default levels, a win at latest level 9 moves on to 10, while a win at 10 goes to
    // the branch below. In other sequences nothing advances, yet the event and the saves still
    // follow.
    if (IsLoopSelected() || (isDefault && LatestLevel() < DefaultLevelsCount())) {
        ++_latestLevels[_selectedSequenceId];
    } else if (isDefault) {
        // The loop comes next, but only the win that opens it raises it: a replay of the last default level must not
        // skip the loop level that the player has reached and not yet won.
        _selectedSequenceId = loop;
        if (GetLastestLevel(loop) == 0)
            _latestLevels[loop] = 1;
    }
    OnLastLevelChanged.Raise();
    SaveLatestLevels();
    SaveSelection();
}

// Raises the given sequence without a limit and leaves the selection alone; the step from the
// default sequence into the loop belongs to the other overload.
void LevelsManager::IncreaseLevel(const std::string& sequenceId)
{
    ++_latestLevels[sequenceId];
    OnLastLevelChanged.Raise();
    SaveLatestLevels();
}

void LevelsManager::ProvideWave(int level, int wave)
{
    if (const int* best = _levelsWaves.TryGet(level); best && *best >= wave)
        return;
    _levelsWaves[level] = wave;
    _databaseManager->SaveByQueue(_levelsConfig->WavesDatabaseKey(), _levelsWaves);
}

int LevelsManager::DefaultLevelsCount() const
{
    const LevelSequence* levels = GetSequenceData(_levelsConfig->DefaultSequenceId());
    return levels ? static_cast<int>(levels->size()) : 0;
}

// Reverses GetTotalLevelFromSelected for the default sequence and the loop: with 10 default
// levels, 10 is still the last default level and 11 is the loop's first.
LevelsManager::Place LevelsManager::PlaceOf(int totalLevel) const
{
    if (totalLevel > DefaultLevelsCount())
        return {_levelsConfig->LoopSequenceId(), totalLevel - DefaultLevelsCount()};
    return {_levelsConfig->DefaultSequenceId(), totalLevel};
}

void LevelsManager::SaveLatestLevels()
{
    _databaseManager->SaveByQueue(_levelsConfig->LevelsDatabaseKey(), _latestLevels);
}

void LevelsManager::SaveSelection()
{
    _databaseManager->SaveByQueue(_levelsConfig->SequenceDatabaseKey(), _selectedSequenceId);
}

} // namespace game
