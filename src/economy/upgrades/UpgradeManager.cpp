#include "economy/upgrades/UpgradeManager.h"

#include "economy/purchases/PurchasesManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"
#include "frame/utilities/SavedNumbers.h"

namespace game {
namespace {

/// Every level of the general upgrade claims a step of the talent path, one by one, and every unit that spawns takes
/// each claimed step in turn, so a level is kept to what about as many wins of the loop buy rather than to any count.
constexpr int kMostUpgradeLevel = 10'000;

} // namespace

class UpgradeManagerInstaller : public ConfiguredInstaller<UpgradeManager, UpgradeConfig, "_upgradeConfig"> {};

REGISTER_TYPES(UpgradeManager, UpgradeManagerInstaller);

void UpgradeManager::Construct(std::shared_ptr<UpgradeConfig> upgradeConfig, DatabaseManager& databaseManager,
                               PurchasesManager& purchasesManager)
{
    _upgradeConfig = std::move(upgradeConfig);
    _databaseManager = &databaseManager;
    _purchasesManager = &purchasesManager;
}

void UpgradeManager::Initialize()
{
    const std::string& key = _upgradeConfig->UpgradeDatabaseKey();
    if (auto saved = _databaseManager->Load<Levels>(key, SaveProfile::Plain)) {
        _upgrades = *saved;
        for (auto& [upgrade, level] : _upgrades)
            level = KeepSavedWithin(level, 0, kMostUpgradeLevel, key, fmt::format("the level of \"{}\"", upgrade));
        if (_upgrades != *saved)
            Save();
        return;
    }
    for (const auto& [key, level] : _upgradeConfig->StartingUpgradeLevel())
        _upgrades[key.Value()] = level;
    Save();
}

std::vector<std::string> UpgradeManager::GetUpgradesKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, level] : _upgrades)
        keys.push_back(key);
    return keys;
}

Async<bool> UpgradeManager::TryUpgrade(std::string key, std::shared_ptr<IPrice> price)
{
    if (!co_await _purchasesManager->TryPurchase(price))
        co_return false;
    SetLevel(key, GetUpgradeLevel(key) + 1);
    co_return true;
}

Async<bool> UpgradeManager::TryUpgrade(std::string key, int level, std::shared_ptr<IPrice> price)
{
    if (GetUpgradeLevel(key) >= level || !co_await _purchasesManager->TryPurchase(price))
        co_return false;
    SetLevel(key, level);
    co_return true;
}

void UpgradeManager::SetLevel(const std::string& key, int level)
{
    _upgrades[key] = level;
    Save();
    OnUpgraded.Raise(key);
}

void UpgradeManager::Save()
{
    _databaseManager->SaveImmediately(_upgradeConfig->UpgradeDatabaseKey(), _upgrades);
}

} // namespace game
