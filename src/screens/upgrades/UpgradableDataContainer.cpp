/*
 * Keeps the views of a buy button at the present price of one upgrade and buys it on a click.
 * OnEnable fetches the item by _itemId and gives it to Initialize, which remembers it, works out
 * the price and hands the same price object to each view. A click and a change of coins both lead
 * back to Initialize with the remembered item, so the price is worked out anew each time.
 */
#include "screens/upgrades/UpgradableDataContainer.h"

#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/purchases/Prices.h"
#include "economy/upgrades/UpgradeManager.h"
#include "frame/Constants.h"
#include "frame/data/IData.h"
#include "interface/buttons/Button.h"
#include "interface/views/AbstractDataView.h"
#include "screens/upgrades/UpgradePrices.h"

namespace game {

REGISTER_TYPES(UpgradableDataContainer);

void UpgradableDataContainer::Describe(TypeBuilder<UpgradableDataContainer>& type)
{
    type.Field("_key", &UpgradableDataContainer::_key)
        .Field("_itemId", &UpgradableDataContainer::_itemId)
        .Field("_UpgradeButton", &UpgradableDataContainer::_upgradeButton);
}

void UpgradableDataContainer::Construct(UpgradeManager& upgradeManager, ItemsManager& itemsManager,
                                        InventoriesManager& inventoriesManager)
{
    _upgradeManager = &upgradeManager;
    _itemsManager = &itemsManager;
    _inventoriesManager = &inventoriesManager;
}

void UpgradableDataContainer::Initialize(Ref<IData> data)
{
    // The data is remembered before its kind is tested. Data that is not an ItemData therefore
    // still replaces the last item: the views keep their old price, and later clicks stop at the
    // same cast.
    SetLastData(data);
    const Ref<ItemData> item = Cast<ItemData>(data);
    if (!item)
        return;
    const auto price = ItemUpgradePrice(*item);
    for (const Ref<AbstractDataView>& view : _views)
        view->Initialize(price);
}

Async<> UpgradableDataContainer::HandleUpgradeButtonClick()
{
    const Ref<ItemData> item = Cast<ItemData>(LastData());
    if (!item)
        co_return;
    // The upgrade is named by _key while its price comes from the item, so the two ids set in the
    // data must belong together. The price is computed at the click and not taken from the views.
    co_await _upgradeManager->TryUpgrade(_key, ItemUpgradePrice(*item));
    // The redraw follows every finished attempt, whether or not the level rose.
    Initialize(LastData());
}

void UpgradableDataContainer::OnEnable()
{
    Initialize(_itemsManager->GetItemData(_itemId));
    if (_upgradeButton)
        _upgradeButton->OnPointerClick.Subscribe(this, &UpgradableDataContainer::HandleUpgradeButtonClick);
    _inventoriesManager->OnItemRemoved.Subscribe(this, &UpgradableDataContainer::OnItemChangedHandler);
    _inventoriesManager->OnItemAdded.Subscribe(this, &UpgradableDataContainer::OnItemChangedHandler);
}

void UpgradableDataContainer::OnDisable()
{
    BaseDataContainer::OnDisable();
    if (_upgradeButton)
        _upgradeButton->OnPointerClick.Unsubscribe(this, &UpgradableDataContainer::HandleUpgradeButtonClick);
    _inventoriesManager->OnItemRemoved.Unsubscribe(this, &UpgradableDataContainer::OnItemChangedHandler);
    _inventoriesManager->OnItemAdded.Unsubscribe(this, &UpgradableDataContainer::OnItemChangedHandler);
}

void UpgradableDataContainer::OnItemChangedHandler(const std::string&, const std::string& itemId, int)
{
    // The inventory id is ignored, so coins moving in any inventory redraw the price.
    if (itemId == Constants::Coins)
        Initialize(LastData());
}

} // namespace game
