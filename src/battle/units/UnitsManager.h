/*
 * Gives access to unit data by id or by kind, and passes on the config's figures so that callers
 * need not hold the config. Construct has to run first, because the getters dereference the config
 * without a check.
 */
#pragma once

#include "battle/units/UnitsConfig.h"

namespace game {

/// Finds the data of a kind of unit by its id.
class UnitsManager : public virtual Object {
public:
    // The index is not cleared here, so a second call with the same ids throws.
    void Construct(std::shared_ptr<UnitsConfig> unitsConfig);

    /// Null for an id that is not registered.
    Ref<UnitData> GetUnitData(std::string_view id) const;
    UnitDataList GetEnemyDatas() const;
    UnitDataList GetPlayerDatas() const;

    /// The data whose kind is `Kind` or one below it, enemies first.
    template <class Kind>
    UnitDataList GetUnitByType() const
    {
        // Asking for PlayerTypeAttribute, for example, also yields heroes, turrets and skills.
        UnitDataList datas = AllDatas();
        // Nulls are dropped as well, so callers can dereference each result.
        std::erase_if(datas, [](Ref<UnitData> data) { return !data || !data->ContainAttribute<StaticsTag, Kind>(); });
        return datas;
    }

    const std::vector<std::string>& RageUnitsIds() const { return _unitsConfig->RageUnitsIds(); }
    const std::vector<std::string>& HeroesIds() const { return _unitsConfig->HeroesIds(); }
    int LoopStartPredictedLevel() const { return _unitsConfig->LoopStartPredictedLevel(); }
    int LoopStepLevelPredicted() const { return _unitsConfig->LoopStepLevelPredicted(); }
    int TurretsAmount() const { return _unitsConfig->TurretsAmount(); }
    int HeroesAndRageAmount() const { return _unitsConfig->HeroesAndRageAmount(); }
    int SkillsAmount() const { return _unitsConfig->SkillsAmount(); }
    const std::string& TurretTalentId() const { return _unitsConfig->TurretTalentId(); }
    const std::string& SkillsTalentId() const { return _unitsConfig->SkillsTalentId(); }
    const std::string& HeroesTalentId() const { return _unitsConfig->HeroesTalentId(); }
    float LoopStartDeckModifier() const { return _unitsConfig->LoopStartDeckModifier(); }
    float LoopStepDeckModifier() const { return _unitsConfig->LoopStepDeckModifier(); }

private:
    UnitDataList AllDatas() const;

    std::shared_ptr<UnitsConfig> _unitsConfig;
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, Ref<UnitData>, std::less<>> _unitsDatas;
};

} // namespace game
