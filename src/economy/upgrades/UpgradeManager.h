#pragma once

#include "attributes/formulas/FormulaNodes.h"
#include "economy/upgrades/UpgradeConfig.h"
#include "engine/async/Async.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;
class IPrice;
class PurchasesManager;

/// Keeps one level per upgrade between battles, and raises it when its price is paid.
class UpgradeManager : public IInitializable, public IUpgradeLevels {
public:
    using Levels = OrderedMap<std::string, int>;

    void Construct(std::shared_ptr<UpgradeConfig> upgradeConfig, DatabaseManager& databaseManager,
                   PurchasesManager& purchasesManager);
    void Initialize() override;

    /// 0 for a key without a level.
    int GetUpgradeLevel(const std::string& key) const override { return _upgrades.GetOr(key); }
    std::vector<std::string> GetUpgradesKeys() const;
    Levels GetUpgrades() const { return _upgrades; }
    Ref<UpgradeData> GetUpgradeData(std::string_view key) const { return _upgradeConfig->GetUpgradeData(key); }

    /// Pays, then raises the level by one.
    Async<bool> TryUpgrade(std::string key, std::shared_ptr<IPrice> price);
    /// Pays, then sets the level. One that is no higher than the present level is refused unpaid.
    Async<bool> TryUpgrade(std::string key, int level, std::shared_ptr<IPrice> price);

    Event<const std::string&> OnUpgraded;

private:
    void SetLevel(const std::string& key, int level);
    void Save();

    Levels _upgrades;
    std::shared_ptr<UpgradeConfig> _upgradeConfig;
    DatabaseManager* _databaseManager = nullptr;
    PurchasesManager* _purchasesManager = nullptr;
};

} // namespace game
