#pragma once

#include "attributes/formulas/FormulaValue.h"
#include "engine/Core.h"
#include "engine/math/Color.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

class ItemReward;
enum class ColorChannel;

/// A group of enemies of one kind that walk in single file.
class UnitsSpawnData {
public:
    static void Describe(TypeBuilder<UnitsSpawnData>& type);
    UnitsSpawnData();

    const std::string& UnitType() const { return _unitType; }
    ColorChannel GetColorChannel() const { return _colorChannel; }
    int UnitCount() const { return _unitCount; }
    float SpawnInterval() const { return _spawnInterval; }
    float PreSpawnDelay() const { return _preSpawnDelay; }
    float HealthModifier() const { return _healthModifier; }
    const std::shared_ptr<ItemReward>& Reward() const { return _rewards; }

private:
    std::string _unitType;
    ColorChannel _colorChannel{};
    int _unitCount = 1;
    float _spawnInterval = 0; // a distance, not a time
    float _preSpawnDelay = 0;
    float _healthModifier = 1;
    std::shared_ptr<ItemReward> _rewards; // dropped by each; one coin unless set
};

/// The groups that come down one path during a wave, one after another.
class SpawnerData {
public:
    static void Describe(TypeBuilder<SpawnerData>& type);

    int SpawnerId() const { return _spawnerId; }
    const std::vector<UnitsSpawnData>& SpawnData() const { return _spawnData; }

    void IncreaseId() { ++_spawnerId; }
    /// Tells spawners apart when waves are displayed for editing.
    Color GetColor() const;

private:
    int _spawnerId = 0;
    std::vector<UnitsSpawnData> _spawnData;
};

/// Spawners that run side by side. The wave is over when all their enemies are dead.
class Wave {
public:
    static void Describe(TypeBuilder<Wave>& type);

    bool BossWave() const { return _bossWave; }
    float HealthModifier() const { return _healthModifier; }
    const std::vector<SpawnerData>& SpawnersData() const { return _spawnersData; }
    float PostSpawnDelay() const { return _postSpawnDelay; }
    int EnemyCount() const;

    /// Raises repeated spawner ids until all differ.
    void OnValidate();

private:
    bool _bossWave = false;
    float _healthModifier = 1;
    std::vector<SpawnerData> _spawnersData;
    float _postSpawnDelay = 0;
};

/// The enemies of one level.
class SpawnConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<SpawnConfig>& type);

    const std::vector<Wave>& Waves() const { return _waves; }
    int WavesCount() const { return static_cast<int>(_waves.size()); }
    const std::string& Color1() const { return _color1; }
    const std::string& Color2() const { return _color2; }
    float HealthMultiplier() const { return _useHealthFormula ? _healthFormulaValue.Value() : _healthMultiplier; }

private:
    std::string _color1;
    std::string _color2;
    bool _useHealthFormula = false;
    float _healthMultiplier = 1;
    FormulaValue _healthFormulaValue;
    std::vector<Wave> _waves;
};

} // namespace game
