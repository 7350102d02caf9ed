#pragma once

#include "frame/ScriptableNodeObject.h"

#include <span>

namespace game {

/// One talent of the path: its item, and the general upgrade level at which it is reached.
class UpgradeTalentStepData {
public:
    static void Describe(TypeBuilder<UpgradeTalentStepData>& type);

    UpgradeTalentStepData() = default;
    UpgradeTalentStepData(std::string talentId, int stepsToTalent)
        : _talentId(std::move(talentId)), _stepsToTalent(stepsToTalent)
    {}

    const std::string& TalentId() const { return _talentId; }
    int StepsToTalent() const { return _stepsToTalent; }

private:
    std::string _talentId;
    int _stepsToTalent = 0;
};

/// The talent path, in ascending order of steps.
class TalentsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<TalentsConfig>& type);

    const std::string& TalentsDatabaseKey() const { return _talentsDatabaseKey; }
    const std::string& GeneralCharacteristicUpgradeKey() const { return _generalCharacteristicUpgradeKey; }
    /// The length of the countdown that repeats past the end of the path.
    int LoopedStepsAmount() const { return _loopedStepsAmount; }

    /// Of the first `count` talents at or beyond the level.
    std::vector<std::string> GetIdsFrom(int level, int count) const;
    std::vector<int> GetStepsFrom(int level, int count) const;
    /// Of every talent at or below the level.
    std::vector<std::string> GetIdsBelow(int level) const;
    /// The steps to the talent before the one at `steps`; 0 when there is none.
    int GetStepsAmountBefore(int steps) const;
    int GetMaxStepLevel() const;

private:
    std::span<const UpgradeTalentStepData> TalentsFrom(int level, int count) const;

    std::string _talentsDatabaseKey;
    std::string _generalCharacteristicUpgradeKey;
    int _loopedStepsAmount = 0;
    std::vector<UpgradeTalentStepData> _talentsPath;
};

} // namespace game
