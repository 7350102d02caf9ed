#pragma once

#include "frame/ScriptableNodeObject.h"
#include "frame/data/IData.h"

#include <map>

namespace game {

class LoadingData;
class RarityCategory;
class SpawnConfig;

/// How the player levels up within one battle. Both tables are keyed by the in-battle level.
class LevelUpConfig : public ScriptableNodeObject {
public:
    using Rarities = std::map<int, std::shared_ptr<RarityCategory>>;

    static void Describe(TypeBuilder<LevelUpConfig>& type);

    /// The experience that it takes to leave each level.
    const std::map<int, int>& RequiredXp() const { return _requiredXP; }
    /// The levels whose card draw is limited to one rarity.
    const Rarities& FullGachaLevels() const { return _fullGachaLevels; }

private:
    std::map<int, int> _requiredXP;
    Rarities _fullGachaLevels;
};

/// One level: where it is fought, against what, and which cards it keeps out of the draw.
class LevelData : public ScriptableNodeObject, public virtual IData {
public:
    static void Describe(TypeBuilder<LevelData>& type);

    const std::string& BiomeName() const { return _biomeName; }
    const std::shared_ptr<LoadingData>& GetLoadingData() const { return _loadingData; }
    const std::shared_ptr<SpawnConfig>& GetSpawnConfig() const { return _spawnConfig; }
    const std::shared_ptr<LevelUpConfig>& GetLevelUpConfig() const { return _levelUpConfig; }
    const std::vector<std::string>& GachaExcludes() const { return _gachaExcludes; }

private:
    std::string _biomeName;
    std::shared_ptr<LoadingData> _loadingData;
    std::shared_ptr<SpawnConfig> _spawnConfig;
    std::shared_ptr<LevelUpConfig> _levelUpConfig;
    std::vector<std::string> _gachaExcludes;
};

} // namespace game
