#pragma once

#include "engine/Core.h"

namespace game {

class InventoriesManager;
class ItemsManager;
class PurchasesManager;
class UpgradeData;
class UpgradeManager;

/// Base of the badges that are lit while an upgrade can be paid. They follow one currency and every rise in level.
class UpgradeBadge : public Component {
public:
    static void Describe(TypeBuilder<UpgradeBadge>& type);
    void Construct(PurchasesManager& purchasesManager, InventoriesManager& inventoriesManager,
                   UpgradeManager& upgradeManager);
    Async<> Refresh();

protected:
    explicit UpgradeBadge(std::string currency) : _currency(std::move(currency)) {}
    virtual Async<bool> CanUpgradeAny() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnItemChangedHandler(const std::string& inventoryId, const std::string& itemId, int amount);
    void OnUpgradedHandler(const std::string&) { Refresh().Forget(); }

    Ref<GameObject> _activeObject;
    std::string _currency;
    PurchasesManager* _purchasesManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    UpgradeManager* _upgradeManager = nullptr;
};

/// Lit while the upgrade that an item stands for can be paid.
class UpgradeItemAvailableController : public UpgradeBadge {
public:
    static void Describe(TypeBuilder<UpgradeItemAvailableController>& type);
    UpgradeItemAvailableController();
    void Construct(ItemsManager& itemsManager);

private:
    Async<bool> CanUpgradeAny() override;

    std::string _upgradeItemId;
    ItemsManager* _itemsManager = nullptr;
};

/// Lit while one of the listed deck cards, or of all of them, can be upgraded.
class DeckUpgradesAvailableController : public UpgradeBadge {
public:
    static void Describe(TypeBuilder<DeckUpgradesAvailableController>& type);
    DeckUpgradesAvailableController();
    void SetUpgradesId(std::vector<std::string> keys);
    Async<bool> CanUpgrade(Ref<UpgradeData> upgrade);

private:
    Async<bool> CanUpgradeAny() override;

    bool _takeAllAvailableHeroes = false;
    std::vector<std::string> _upgradesList;
};

} // namespace game
