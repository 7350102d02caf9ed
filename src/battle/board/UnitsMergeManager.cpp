/*
 * Finds the operations that a merge applies, by unit id and level, in a table held by a
 * configuration asset.
 */
#include "battle/board/UnitsMergeManager.h"

#include "frame/startup/Installer.h"

namespace game {

class UnitsMergeManagerInstaller
    : public ConfiguredInstaller<UnitsMergeManager, UnitsMergeConfig, "_unitsMergeConfig"> {};

REGISTER_TYPES(UnitsMergeConfig, UnitsMergeManager, UnitsMergeManagerInstaller);

void UnitsMergeConfig::Describe(TypeBuilder<UnitsMergeConfig>& type)
{
    type.Field("_mergeData", &UnitsMergeConfig::_mergeData);
}

void UnitsMergeManager::Construct(std::shared_ptr<UnitsMergeConfig> unitsMergeConfig)
{
    _unitsMergeConfig = std::move(unitsMergeConfig);
}

const OperationSetData& UnitsMergeManager::GetMergeStatusData(const std::string& unitId, int level) const
{
    const auto* sets = _unitsMergeConfig->MergeData().TryGet(UnitKey(unitId));
    // Levels count from 1 and the list from 0: with three sets, level 3 reads index 2, while
    // levels 0 and 4 throw, as does an unknown id.
    if (!sets || level < 1 || level > std::ssize(*sets))
        throw Error("The merge table has nothing for \"{}\" at level {}", unitId, level);
    return *(*sets)[static_cast<std::size_t>(level - 1)];
}

} // namespace game
