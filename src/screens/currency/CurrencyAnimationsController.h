#pragma once

#include "engine/Core.h"
#include "frame/assets/AssetContracts.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace engine

namespace game {

class AssetsManager;
class CurrencyAnimation;
class DataManager;
class EventsManager;
class InventoriesManager;
class ItemsManager;

/// Sends a burst of icons to an item's newest counter whenever the item is gained. A scene has one at most.
class CurrencyAnimationsController : public Component {
public:
    /// Its key in the data registry.
    static constexpr char DataID[] = "Currency Animation Handler";

    static void Describe(TypeBuilder<CurrencyAnimationsController>& type);
    void Construct(InventoriesManager& inventoriesManager, ItemsManager& itemsManager, AssetsManager& assetsManager,
                   DataManager& dataManager, EventsManager& eventsManager);

    void AddCurrencyViewTransform(const std::string& currencyID, Ref<RectTransform> counter);
    void RemoveCurrencyViewTransform(const std::string& currencyID, Ref<RectTransform> counter);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The icons start at the point of the canvas if there is one, and else scattered.
    Async<> Fly(std::string itemId, int itemAmount, std::optional<Vector2> spawnPosition);

    InventoriesManager* _inventoriesManager = nullptr;
    DataManager* _dataManager = nullptr;

private:
    void OnItemAdded(const std::string& inventoryId, const std::string& itemId, int itemAmount);
    Ref<RectTransform> NewestCounter(const std::string& itemId) const;

    std::vector<std::string> _excludeItemsFilter;
    std::shared_ptr<AddressableInstantiateContract<CurrencyAnimation>> _currencyAnimationContract;
    std::map<std::string, std::vector<Ref<RectTransform>>> _currencyViewDictionary;
    ItemsManager* _itemsManager = nullptr;
    AssetsManager* _assetsManager = nullptr;
    EventsManager* _eventsManager = nullptr;
};

/// Answers only the gains that happen somewhere in the world, and starts their icons there.
class PositionCurrencyAnimationsController : public CurrencyAnimationsController {
public:
    static void Describe(TypeBuilder<PositionCurrencyAnimationsController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnItemAddedPosition(const std::string& itemId, int itemAmount, Vector3 position);

    Ref<Canvas> _canvas;
    Ref<Camera> _camera;
};

} // namespace game
