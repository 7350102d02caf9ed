/*
 * Holds the unit data, id lists and loop figures, and hands them out read-only. UnitsManager
 * indexes the data and forwards the rest, which EnemiesHealthMultipliers turns into health
 * factors.
 */
#pragma once

#include "battle/units/UnitData.h"

namespace game {

using UnitDataList = std::vector<std::shared_ptr<UnitData>>;

/// Every kind of unit, and the figures by which the loop's enemies keep up with the player.
class UnitsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<UnitsConfig>& type);

    const UnitDataList& PlayerUnitsData() const { return _playerUnitsData; }
    const UnitDataList& EnemyUnitsData() const { return _enemyUnitsData; }
    const std::vector<std::string>& RageUnitsIds() const { return _rageUnitsIds; }
    const std::vector<std::string>& HeroesIds() const { return _heroesIds; }
    int LoopStartPredictedLevel() const { return _loopStartPredictedLevel; }
    int LoopStepLevelPredicted() const { return _loopStepLevelPredicted; }
    // The three amounts act as weights: a group's share is its amount over the sum of all three,
    // so that sum must be above zero.
    int TurretsAmount() const { return _turretsAmount; }
    int HeroesAndRageAmount() const { return _heroesAndRageAmount; }
    int SkillsAmount() const { return _skillsAmount; }
    // Each talent id must name an item whose operation set has at least one operation, as the
    // first one supplies the factor.
    const std::string& TurretTalentId() const { return _turretTalentId; }
    const std::string& SkillsTalentId() const { return _skillsTalentId; }
    const std::string& HeroesTalentId() const { return _heroesTalentId; }
    float LoopStartDeckModifier() const { return _loopStartDeckModifier; }
    float LoopStepDeckModifier() const { return _loopStepDeckModifier; }

private:
    // Null entries are tolerated in both lists: the index and the lists by kind skip them.
    UnitDataList _playerUnitsData;
    UnitDataList _enemyUnitsData;
    std::vector<std::string> _rageUnitsIds;
    std::vector<std::string> _heroesIds;
    int _loopStartPredictedLevel = 0;
    int _loopStepLevelPredicted = 0;
    int _turretsAmount = 0;
    int _heroesAndRageAmount = 0;
    int _skillsAmount = 0;
    std::string _turretTalentId;
    std::string _skillsTalentId;
    std::string _heroesTalentId;
    float _loopStartDeckModifier = 0;
    float _loopStepDeckModifier = 0;
};

} // namespace game
