/*
 * Shows how much of one item an inventory holds, and offers the counter's rectangle as the target
 * for flying icons. Enabling runs the virtual Subscribe and disabling runs Unsubscribe; the
 * derived versions call the base one first and then add their own events. Handlers read the held
 * amount afresh from the inventory instead of adding up what events report. ItemAmountDisplay
 * writes that amount at once, while EventItemAmountDisplay compares it with the number on show and
 * animates the difference when a burst has landed.
 */
#include "screens/currency/AmountDisplays.h"

#include "battle/events/GameEvents.h"
#include "economy/inventories/InventoriesManager.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/data/DataManager.h"
#include "frame/events/EventsManager.h"
#include "presentation/audio/AudioPlayer.h"
#include "screens/currency/CurrencyAnimationsController.h"

namespace game {

namespace {

constexpr float kCountDelay = 0.1f;
constexpr float kGainFadeDuration = 0.1f;
constexpr float kGainHoldDuration = 0.65f;

} // namespace

REGISTER_TYPES(AmountDisplay, ItemAmountDisplay, EventItemAmountDisplay);

void AmountDisplay::Describe(TypeBuilder<AmountDisplay>& type)
{
    type.Field("_itemId", &AmountDisplay::_itemId)
        .Field("_inventoryId", &AmountDisplay::_inventoryId)
        .Field("_amountText", &AmountDisplay::_amountText);
}

void AmountDisplay::Construct(InventoriesManager& inventoriesManager, DataManager& dataManager)
{
    _inventoriesManager = &inventoriesManager;
    _dataManager = &dataManager;
    // Writes the text right away, so _amountText has to be set before Construct runs.
    ShowAmount(HeldAmount());
}

void AmountDisplay::OnDisable()
{
    Unsubscribe();
    UiElement::OnDisable();
}

void AmountDisplay::Subscribe()
{
    // A counter may be on show before its scene's controller is there.
    RegisterWith(_dataManager->GetData<CurrencyAnimationsController>(CurrencyAnimationsController::DataID, this,
                                                                     &AmountDisplay::RegisterWith));
}

void AmountDisplay::Unsubscribe()
{
    // The callback goes first, so that a later data update cannot register a disabled counter
    // again.
    _dataManager->UnsubscribeToDataUpdates<CurrencyAnimationsController>(CurrencyAnimationsController::DataID, this,
                                                                         &AmountDisplay::RegisterWith);
    RegisterWith(nullptr);
}

bool AmountDisplay::Counts(const std::string& inventoryId, const std::string& itemId) const
{
    return inventoryId == _inventoryId && itemId == _itemId;
}

int AmountDisplay::HeldAmount() const
{
    const Ref<Item> stack = _inventoriesManager->GetItem(_inventoryId, _itemId);
    return stack ? stack->Amount() : 0;
}

void AmountDisplay::ShowAmount(int amount)
{
    // Number and text change together here, which lets ShownAmount stand for what the player sees,
    // even halfway through a count.
    _currentAmount = amount;
    _amountText->SetText(std::to_string(amount));
}

void AmountDisplay::RegisterWith(Ref<CurrencyAnimationsController> controller)
{
    // Leaving the old controller before joining the new one keeps a counter from being listed
    // twice when the same controller is passed again.
    if (_currencyAnimationsController)
        _currencyAnimationsController->RemoveCurrencyViewTransform(_itemId, &RectOf(*this));
    _currencyAnimationsController = controller;
    if (controller)
        controller->AddCurrencyViewTransform(_itemId, &RectOf(*this));
}

void ItemAmountDisplay::Subscribe()
{
    AmountDisplay::Subscribe();
    _inventoriesManager->OnItemAdded.Subscribe(this, &ItemAmountDisplay::OnSomeInventoryItemsChangedHandler);
    _inventoriesManager->OnItemRemoved.Subscribe(this, &ItemAmountDisplay::OnSomeInventoryItemsChangedHandler);
    // Catches up with changes made while the counter was disabled and heard no events.
    ShowAmount(HeldAmount());
}

void ItemAmountDisplay::Unsubscribe()
{
    AmountDisplay::Unsubscribe();
    _inventoriesManager->OnItemAdded.UnsubscribeAll(this);
    _inventoriesManager->OnItemRemoved.UnsubscribeAll(this);
}

void EventItemAmountDisplay::Describe(TypeBuilder<EventItemAmountDisplay>& type)
{
    type.Field("_textDuration", &EventItemAmountDisplay::_textDuration)
        .Field("_deltaText", &EventItemAmountDisplay::_deltaText)
        .Field("_gainSound", &EventItemAmountDisplay::_gainSound);
}

Async<> EventItemAmountDisplay::UpdateAmountSmoothly(int newAmount)
{
    // A new count replaces the running one and starts from the number that one had reached, so the
    // text does not jump.
    _countUp.Kill();
    const int start = ShownAmount();
    // Taken as a double because the difference of two ints may overflow an int. A step of 0 or 1
    // has nothing to count through and is shown directly.
    const double span = static_cast<double>(newAmount) - start;
    if (std::abs(span) < 2) {
        ShowAmount(newAmount);
        co_return;
    }
    const auto count = [this, start, span](float progress) {
        // From 10 to 20, a progress of 0.25 gives 12.5, which the default rounding to even shows
        // as 12; a progress of 1 gives exactly 20.
        ShowAmount(static_cast<int>(std::nearbyint(start + span * progress)));
    };
    _countUp =
        TweenFromTo(this, 0.0f, 1.0f, _textDuration, count).SetEase(Ease::Linear).SetDelay(kCountDelay).SetUnscaled();
    co_await _countUp;
}

void EventItemAmountDisplay::PlayDeltaTextAnimation(std::int64_t delta)
{
    const auto print = [this](float gain) { _deltaText->SetText(fmt::format("+{}", RoundToInt(gain))); };
    // The old sequence would otherwise go on changing the text and hide it in the middle of the
    // new one. The text is set to +1 while transparent, so the fade does not reveal the previous
    // gain.
    _deltaSequence.Kill();
    _deltaText->SetAlpha(0);
    print(1);
    _deltaSequence = Sequence(this)
                         .Append(TweenFade(Ref<Graphic>(_deltaText), 1, kGainFadeDuration))
                         .Append(TweenFromTo(this, 1.0f, static_cast<float>(delta), _textDuration, print))
                         .AppendInterval(kGainHoldDuration)
                         .AppendCallback([this] { _deltaText->SetAlpha(0); });
}

void EventItemAmountDisplay::Subscribe()
{
    AmountDisplay::Subscribe();
    _eventsManager->Subscribe<CurrencyAnimationEndedEvent>(this,
                                                           &EventItemAmountDisplay::CurrencyAnimationEndedHandler);
    _inventoriesManager->OnItemRemoved.Subscribe(this, &EventItemAmountDisplay::OnItemChangedHandler);
    // Gains made while disabled are counted up here, without the gain text or sound.
    UpdateAmountSmoothly(HeldAmount()).Forget();
}

void EventItemAmountDisplay::Unsubscribe()
{
    AmountDisplay::Unsubscribe();
    _eventsManager->Unsubscribe<CurrencyAnimationEndedEvent>(this,
                                                             &EventItemAmountDisplay::CurrencyAnimationEndedHandler);
    _inventoriesManager->OnItemRemoved.UnsubscribeAll(this);
    _countUp.Kill();
}

void EventItemAmountDisplay::CurrencyAnimationEndedHandler()
{
    // Amounts span all of an int, and so their difference may not fit one.
    const std::int64_t gain = std::int64_t{HeldAmount()} - ShownAmount();
    // The handler is not told which item landed, so another item's burst gets here too and ends
    // with a gain of 0. A negative gain passes and counts down silently.
    if (_countUp.IsActive() || gain == 0)
        return;
    if (gain > 0) {
        PlayDeltaTextAnimation(gain);
        if (_gainSound)
            _gainSound->Play().Forget();
    }
    UpdateAmountSmoothly(HeldAmount()).Forget();
}

void EventItemAmountDisplay::OnItemChangedHandler(const std::string& inventoryId, const std::string& itemId, int)
{
    if (!Counts(inventoryId, itemId))
        return;
    // A running count would overwrite the new amount. The held amount also includes gains still in
    // flight: with 10 shown, 5 flying and 3 spent, 12 appears at once, and the landing then finds
    // a gain of 0.
    _countUp.Kill();
    ShowAmount(HeldAmount());
}

} // namespace game
