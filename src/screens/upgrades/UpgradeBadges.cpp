/*
 * Lights an object while at least one upgrade can be paid. The base class listens for changes of
 * one currency and for rises in level, and answers each with Refresh, which awaits CanUpgradeAny
 * and switches the object. The subclasses choose the currency in their constructors and supply the
 * test: one prices a single item, the other goes through a list of upgrade keys.
 */
#include "screens/upgrades/UpgradeBadges.h"

#include "attributes/bag/Tag.h"
#include "battle/units/UnitAttributes.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/purchases/Prices.h"
#include "economy/purchases/PurchasesManager.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "frame/Constants.h"
#include "screens/upgrades/UpgradePrices.h"

namespace game {

REGISTER_TYPES(UpgradeBadge, UpgradeItemAvailableController, DeckUpgradesAvailableController);

void UpgradeBadge::Describe(TypeBuilder<UpgradeBadge>& type)
{
    type.Field("_activeObject", &UpgradeBadge::_activeObject);
}

void UpgradeBadge::Construct(PurchasesManager& purchasesManager, InventoriesManager& inventoriesManager,
                             UpgradeManager& upgradeManager)
{
    _purchasesManager = &purchasesManager;
    _inventoriesManager = &inventoriesManager;
    _upgradeManager = &upgradeManager;
}

void UpgradeItemAvailableController::Describe(TypeBuilder<UpgradeItemAvailableController>& type)
{
    type.Field("_upgradeItemId", &UpgradeItemAvailableController::_upgradeItemId);
}

void UpgradeItemAvailableController::Construct(ItemsManager& itemsManager)
{
    _itemsManager = &itemsManager;
}

void DeckUpgradesAvailableController::Describe(TypeBuilder<DeckUpgradesAvailableController>& type)
{
    type.Field("_takeAllAvailableHeroes", &DeckUpgradesAvailableController::_takeAllAvailableHeroes)
        .Field("_upgradesList", &DeckUpgradesAvailableController::_upgradesList);
}

Async<> UpgradeBadge::Refresh()
{
    // The object keeps its former state until the check has finished.
    const bool canUpgrade = co_await CanUpgradeAny();
    _activeObject->SetActive(canUpgrade);
}

void UpgradeBadge::OnEnable()
{
    // Changes made while the badge was disabled were not heard, so it checks once on being
    // enabled. Forget lets the check run on without OnEnable waiting for it.
    Refresh().Forget();
    _inventoriesManager->OnItemRemoved.Subscribe(this, &UpgradeBadge::OnItemChangedHandler);
    _inventoriesManager->OnItemAdded.Subscribe(this, &UpgradeBadge::OnItemChangedHandler);
    // The price is paid before the level rises, so the change of currency alone would test the old price.
    _upgradeManager->OnUpgraded.Subscribe(this, &UpgradeBadge::OnUpgradedHandler);
}

void UpgradeBadge::OnDisable()
{
    _inventoriesManager->OnItemRemoved.Unsubscribe(this, &UpgradeBadge::OnItemChangedHandler);
    _inventoriesManager->OnItemAdded.Unsubscribe(this, &UpgradeBadge::OnItemChangedHandler);
    _upgradeManager->OnUpgraded.Unsubscribe(this, &UpgradeBadge::OnUpgradedHandler);
}

void UpgradeBadge::OnItemChangedHandler(const std::string&, const std::string& itemId, int)
{
    if (itemId == _currency)
        Refresh().Forget();
}

UpgradeItemAvailableController::UpgradeItemAvailableController() : UpgradeBadge(Constants::Coins) {}

Async<bool> UpgradeItemAvailableController::CanUpgradeAny()
{
    // The item is dereferenced untested, so _upgradeItemId has to name an existing item. The price
    // is built anew for each check because its formula may give another value by then.
    return _purchasesManager->CanPurchase(ItemUpgradePrice(*_itemsManager->GetItemData(_upgradeItemId)));
}

DeckUpgradesAvailableController::DeckUpgradesAvailableController() : UpgradeBadge(Constants::Token) {}

void DeckUpgradesAvailableController::SetUpgradesId(std::vector<std::string> keys)
{
    _upgradesList = std::move(keys);
    // Replacing the list raises no event that the badge listens for, so it has to refresh itself.
    Refresh().Forget();
}

Async<bool> DeckUpgradesAvailableController::CanUpgrade(Ref<UpgradeData> upgrade)
{
    // This test has to come before the pricing, which dereferences the upgrade and throws if it
    // has no price. Records without a UnitAttribute count as not upgradable.
    if (!upgrade || !upgrade->ContainAttribute<StaticsTag, UnitAttribute>())
        co_return false;
    co_return co_await _purchasesManager->CanPurchase(DeckUpgradePrice(*upgrade, *_upgradeManager));
}

Async<bool> DeckUpgradesAvailableController::CanUpgradeAny()
{
    // The keys are fetched again for every check, which replaces whatever SetUpgradesId had
    // stored.
    if (_takeAllAvailableHeroes)
        _upgradesList = _upgradeManager->GetUpgradesKeys();
    // The loop walks a copy because each await may suspend it, and SetUpgradesId could replace
    // _upgradesList meanwhile and leave the iterators dangling. The first payable upgrade ends the
    // search; an empty list gives false.
    for (const std::string& key : std::vector(_upgradesList)) {
        if (co_await CanUpgrade(_upgradeManager->GetUpgradeData(key)))
            co_return true;
    }
    co_return false;
}

} // namespace game
