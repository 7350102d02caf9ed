#pragma once

#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeKey.h"

namespace game {

/// Every upgrade, the levels of a first run, and where levels are saved.
class UpgradeConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<UpgradeConfig>& type);

    const std::string& UpgradeDatabaseKey() const { return _upgradeDatabaseKey; }
    const OrderedMap<UpgradeKey, int>& StartingUpgradeLevel() const { return _startingUpgradeLevel; }
    /// Null for a key that no upgrade has.
    Ref<UpgradeData> GetUpgradeData(std::string_view key) const;
    const std::vector<std::shared_ptr<UpgradeData>>& Upgrades() const { return _upgrades; }

private:
    std::string _upgradeDatabaseKey;
    OrderedMap<UpgradeKey, int> _startingUpgradeLevel;
    std::vector<std::shared_ptr<UpgradeData>> _upgrades;
};

} // namespace game
