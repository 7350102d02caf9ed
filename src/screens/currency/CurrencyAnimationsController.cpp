/*
 * Turns item gains into bursts of icons that fly to a counter. Counters add and remove their
 * rectangles per item id, and Fly aims at the one added last. A gain event leads to Fly, which
 * loads a burst through the assets manager and initializes it with the item's sprite and the
 * counter's position. PositionCurrencyAnimationsController shares Fly and the counter lists but
 * replaces OnEnable and OnDisable without calling the base, so it listens to OnItemAddedPosition
 * in place of OnItemAdded.
 */
#include "screens/currency/CurrencyAnimationsController.h"

#include "attributes/values/ReferenceAttributes.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frame/assets/AssetsManager.h"
#include "frame/data/DataManager.h"
#include "frame/events/EventsManager.h"
#include "screens/currency/CurrencyAnimation.h"

namespace game {

REGISTER_TYPES(CurrencyAnimationsController, PositionCurrencyAnimationsController);

void CurrencyAnimationsController::Describe(TypeBuilder<CurrencyAnimationsController>& type)
{
    type.Field("_excludeItemsFilter", &CurrencyAnimationsController::_excludeItemsFilter)
        .Field("_currencyAnimationContract", &CurrencyAnimationsController::_currencyAnimationContract);
}

void CurrencyAnimationsController::Construct(InventoriesManager& inventoriesManager, ItemsManager& itemsManager,
                                             AssetsManager& assetsManager, DataManager& dataManager,
                                             EventsManager& eventsManager)
{
    _inventoriesManager = &inventoriesManager;
    _itemsManager = &itemsManager;
    _assetsManager = &assetsManager;
    _dataManager = &dataManager;
    _eventsManager = &eventsManager;
    // Published under the key that AmountDisplay asks for, and only after the managers are stored,
    // so whoever receives the controller finds it complete.
    dataManager.SetData<CurrencyAnimationsController>(DataID, this);
}

void CurrencyAnimationsController::AddCurrencyViewTransform(const std::string& currencyID, Ref<RectTransform> counter)
{
    // A filtered item never gets a counter, and so Fly ends early for it and no burst is loaded.
    if (std::ranges::count(_excludeItemsFilter, currencyID) == 0)
        _currencyViewDictionary[currencyID].push_back(counter);
}

void CurrencyAnimationsController::RemoveCurrencyViewTransform(const std::string& currencyID,
                                                               Ref<RectTransform> counter)
{
    // Removing a counter that was never added, such as a filtered one, does nothing beyond leaving
    // an empty list, which NewestCounter treats like a missing one.
    std::vector<Ref<RectTransform>>& counters = _currencyViewDictionary[currencyID];
    if (const auto found = std::ranges::find(counters, counter); found != counters.end())
        counters.erase(found);
}

void CurrencyAnimationsController::OnEnable()
{
    _inventoriesManager->OnItemAdded.Subscribe(this, &CurrencyAnimationsController::OnItemAdded);
}

void CurrencyAnimationsController::OnDisable()
{
    _inventoriesManager->OnItemAdded.UnsubscribeAll(this);
}

// The id is taken by value because the coroutine outlives the event call whose string it came
// from.
Async<> CurrencyAnimationsController::Fly(std::string itemId, int itemAmount, std::optional<Vector2> spawnPosition)
{
    const Ref<ItemData> item = _itemsManager->GetItemData(itemId);
    // Checked before loading, so that an item without data or without a counter costs no burst.
    if (!item || !NewestCounter(itemId))
        co_return;
    const Ref<CurrencyAnimation> burst =
        co_await _assetsManager->GetAsset<CurrencyAnimation>(_currencyAnimationContract);

    // The counter may have been hidden while the burst was loading.
    const Ref<RectTransform> counter = NewestCounter(itemId);
    // The counter's position is read once below, so the icons fly to where it stands now even if
    // it moves later. Deactivating an unwanted burst runs its OnDisable, which releases it.
    const std::shared_ptr<Sprite> icon = item->GetValueOr<StaticsTag, SpriteAttribute>();
    if (!counter)
        burst->GetGameObject()->SetActive(false);
    else if (spawnPosition)
        burst->Initialize(icon, itemAmount, burst->GetTransform(), counter->Position(), *spawnPosition,
                          *_eventsManager);
    else
        burst->Initialize(icon, itemAmount, burst->GetTransform(), counter->Position(), *_eventsManager);
}

void CurrencyAnimationsController::OnItemAdded(const std::string&, const std::string& itemId, int itemAmount)
{
    // The inventory id is ignored: a gain in any inventory flies to the counter registered for the
    // item.
    Fly(itemId, itemAmount, std::nullopt).Forget();
}

Ref<RectTransform> CurrencyAnimationsController::NewestCounter(const std::string& itemId) const
{
    const auto found = _currencyViewDictionary.find(itemId);
    // With counters A and then B registered, icons go to B; once B is removed they go to A again.
    return found == _currencyViewDictionary.end() || found->second.empty() ? nullptr : found->second.back();
}

void PositionCurrencyAnimationsController::Describe(TypeBuilder<PositionCurrencyAnimationsController>& type)
{
    type.Field("_canvas", &PositionCurrencyAnimationsController::_canvas);
}

void PositionCurrencyAnimationsController::OnEnable()
{
    _camera = _dataManager->GetData<Camera>("UI Camera");
    _inventoriesManager->OnItemAddedPosition.Subscribe(this,
                                                       &PositionCurrencyAnimationsController::OnItemAddedPosition);
}

void PositionCurrencyAnimationsController::OnDisable()
{
    _inventoriesManager->OnItemAddedPosition.UnsubscribeAll(this);
}

void PositionCurrencyAnimationsController::OnItemAddedPosition(const std::string& itemId, int itemAmount,
                                                               Vector3 position)
{
    // The world point becomes a screen pixel and then a local point of the canvas rectangle. Both
    // steps use the same camera, or the icons would start in the wrong place.
    const Vector2 pixel(_camera->WorldToScreenPoint(position));
    Fly(itemId, itemAmount, RectOf(*_canvas).ScreenPointToLocal(pixel, _camera.Get())).Forget();
}

} // namespace game
