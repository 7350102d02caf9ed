#pragma once

#include "attributes/operations/OperationSetData.h"
#include "battle/units/UnitKey.h"
#include "engine/Core.h"

namespace game {

/// For each kind of turret, what a merge does to the one that stays: the first set for level 1, and so on.
class UnitsMergeConfig : public Asset {
public:
    using Table = OrderedMap<UnitKey, std::vector<std::shared_ptr<OperationSetData>>>;

    static void Describe(TypeBuilder<UnitsMergeConfig>& type);
    const Table& MergeData() const { return _mergeData; }

private:
    Table _mergeData;
};

/// Looks up what a merge does.
class UnitsMergeManager : public virtual Object {
public:
    void Construct(std::shared_ptr<UnitsMergeConfig> unitsMergeConfig);

    /// The set for two units of this id and level; an error if the table has none.
    const OperationSetData& GetMergeStatusData(const std::string& unitId, int level) const;

private:
    std::shared_ptr<UnitsMergeConfig> _unitsMergeConfig;
};

} // namespace game
