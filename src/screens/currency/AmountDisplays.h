#pragma once

#include "engine/tween/Tween.h"
#include "interface/elements/UiElement.h"

namespace engine {
class Text;
}

namespace game {

class AudioPlayer;
class CurrencyAnimationsController;
class EventsManager;
class InventoriesManager;

/// Base of the counters of an item. While enabled, a counter is where that item's icons fly to.
class AmountDisplay : public UiElement {
public:
    static void Describe(TypeBuilder<AmountDisplay>& type);
    void Construct(InventoriesManager& inventoriesManager, DataManager& dataManager);

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;
    virtual void Subscribe();
    virtual void Unsubscribe();

    bool Counts(const std::string& inventoryId, const std::string& itemId) const;
    /// 0 for an item that was never held.
    int HeldAmount() const;
    int ShownAmount() const { return _currentAmount; }
    void ShowAmount(int amount);

    InventoriesManager* _inventoriesManager = nullptr;

private:
    void RegisterWith(Ref<CurrencyAnimationsController> controller);

    std::string _itemId;
    std::string _inventoryId;
    Ref<Text> _amountText;
    int _currentAmount = 0;
    DataManager* _dataManager = nullptr;
    Ref<CurrencyAnimationsController> _currencyAnimationsController;
};

/// A counter that follows every change at once.
class ItemAmountDisplay : public AmountDisplay {
    void Subscribe() override;
    void Unsubscribe() override;
    void OnSomeInventoryItemsChangedHandler() { ShowAmount(HeldAmount()); }
};

/// A counter that waits for the flying icons to land, then counts up and shows the gain. Spending shows at once.
class EventItemAmountDisplay : public AmountDisplay {
public:
    static void Describe(TypeBuilder<EventItemAmountDisplay>& type);
    void Construct(EventsManager& eventsManager) { _eventsManager = &eventsManager; }

    Async<> UpdateAmountSmoothly(int newAmount);
    void PlayDeltaTextAnimation(std::int64_t delta);

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void CurrencyAnimationEndedHandler();
    void OnItemChangedHandler(const std::string& inventoryId, const std::string& itemId, int amount);

    float _textDuration = 0.4f;
    Ref<Text> _deltaText;
    Ref<AudioPlayer> _gainSound; // optional
    Tween _countUp;
    Tween _deltaSequence;
    EventsManager* _eventsManager = nullptr;
};

} // namespace game
