/*
 * Answers questions about the talent path by level. TalentsFrom cuts a window out of the path by
 * binary search, and GetIdsFrom and GetStepsFrom copy one field of it. The search and
 * GetMaxStepLevel need the path in ascending order of steps, and nothing here sorts it.
 */
#include "economy/talents/TalentsConfig.h"

namespace game {

REGISTER_TYPES(TalentsConfig);

void UpgradeTalentStepData::Describe(TypeBuilder<UpgradeTalentStepData>& type)
{
    type.Field("_talentId", &UpgradeTalentStepData::_talentId)
        .Field("_stepsToTalent", &UpgradeTalentStepData::_stepsToTalent);
}

void TalentsConfig::Describe(TypeBuilder<TalentsConfig>& type)
{
    type.Field("_talentsDatabaseKey", &TalentsConfig::_talentsDatabaseKey)
        .Field("_generalCharacteristicUpgradeKey", &TalentsConfig::_generalCharacteristicUpgradeKey)
        .Field("loopedStepsAmount", &TalentsConfig::_loopedStepsAmount)
        .Field("_talentsPath", &TalentsConfig::_talentsPath);
}

std::vector<std::string> TalentsConfig::GetIdsFrom(int level, int count) const
{
    std::vector<std::string> ids;
    std::ranges::transform(TalentsFrom(level, count), std::back_inserter(ids), &UpgradeTalentStepData::TalentId);
    return ids;
}

std::vector<int> TalentsConfig::GetStepsFrom(int level, int count) const
{
    std::vector<int> steps;
    std::ranges::transform(TalentsFrom(level, count), std::back_inserter(steps), &UpgradeTalentStepData::StepsToTalent);
    return steps;
}

std::vector<std::string> TalentsConfig::GetIdsBelow(int level) const
{
    std::vector<std::string> ids;
    for (const UpgradeTalentStepData& talent : _talentsPath) {
        // A talent exactly at the level is included, as it is in GetIdsFrom, so the two overlap
        // there.
        if (talent.StepsToTalent() <= level)
            ids.push_back(talent.TalentId());
    }
    return ids;
}

int TalentsConfig::GetStepsAmountBefore(int steps) const
{
    const auto found = std::ranges::find(_talentsPath, steps, &UpgradeTalentStepData::StepsToTalent);
    // With steps 5, 10 and 20, asking for 20 gives 10. Asking for 5 gives 0, as it is the first,
    // and so does 7, where no talent stands.
    return found == _talentsPath.begin() || found == _talentsPath.end() ? 0 : std::prev(found)->StepsToTalent();
}

int TalentsConfig::GetMaxStepLevel() const
{
    if (_talentsPath.empty())
        throw Error("The talent path is empty");
    return _talentsPath.back().StepsToTalent();
}

std::span<const UpgradeTalentStepData> TalentsConfig::TalentsFrom(int level, int count) const
{
    // With steps 5, 10 and 20, a level of 6 and a count of 5 give 10 and 20: the window stops at
    // the end of the path. A negative count gives an empty window. The span points into the path
    // and must not outlive it.
    const auto first = std::ranges::lower_bound(_talentsPath, level, {}, &UpgradeTalentStepData::StepsToTalent);
    return {first, std::ranges::next(first, std::max(count, 0), _talentsPath.end())};
}

} // namespace game
