/*
 * Shows what a battle paid and offers the way back to the menu. SetReward fills the reward views
 * through ShowReward. Enabling the screen hides its parts, opens the fade and hands them to
 * FinalScreenAnimations, which brings them back stage by stage. The button is listened to only
 * after that sequence.
 */
#include "screens/results/ResultScreens.h"

#include "attributes/bag/Tag.h"
#include "attributes/values/ReferenceAttributes.h"
#include "attributes/values/ValueAttributes.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/Rewards.h"
#include "interface/buttons/Button.h"
#include "interface/effects/FadeInEffect.h"
#include "interface/views/AbstractDataView.h"
#include "screens/loading/LoadingManager.h"
#include "screens/results/FinalScreenAnimations.h"

#include <algorithm>

namespace game {
namespace {

// The zero scale keeps the object from flashing at full size when the reveal switches it on before
// growing it.
void Conceal(Ref<Component> component)
{
    if (!component)
        return;
    component->GetTransform()->SetLocalScale(kZero);
    component->GetGameObject()->SetActive(false);
}

} // namespace

REGISTER_TYPES(ResultScreen, WinScreen, LoseScreen);

void ResultScreen::Describe(TypeBuilder<ResultScreen>& type)
{
    type.Field("_mainPanel", &ResultScreen::_mainPanel)
        .Field("_restartButton", &ResultScreen::_restartButton)
        .Field("_coinsReward", &ResultScreen::_coinsReward)
        .Field("_screenFadeInEffect", &ResultScreen::_screenFadeInEffect)
        .Field("_screenAnimations", &ResultScreen::_screenAnimations);
}

void ResultScreen::Construct(LoadingManager& loadingManager, ItemsManager& itemsManager)
{
    _loadingManager = &loadingManager;
    _itemsManager = &itemsManager;
}

void ResultScreen::ShowReward(const ItemReward& reward, bool withName)
{
    const Ref<ItemData> item = _itemsManager->GetItemData(reward.ItemId());
    const auto name = Make<NameAttribute>(withName ? item->GetValueOr<StaticsTag, NameAttribute>() : "");
    const auto amount =
        Make<AmountAttribute>(reward.Amount(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    const auto data = Make<RewardData>(name, amount, item->GetAttribute<StaticsTag, SpriteAttribute>());
    for (const Ref<AbstractDataView>& view : _coinsReward) {
        if (view)
            view->Initialize(data);
    }
}

void ResultScreen::OnEnable()
{
    ResetInitialState();
    Reveal().Forget();
}

void ResultScreen::OnDisable()
{
    UiElement::OnDisable();
    _restartButton->OnPointerClick.Unsubscribe(this, &ResultScreen::OnRestartClickHandler);
}

void ResultScreen::ResetInitialState()
{
    // Only scaled, not switched off: the sequence does not activate the panel, it just scales it
    // up.
    _mainPanel->SetLocalScale(kZero);
    std::ranges::for_each(_coinsReward, Conceal);
    Conceal(_restartButton);
}

Async<> ResultScreen::Reveal()
{
    // Taken before the first wait, so it belongs to this showing even if the screen is disabled
    // and enabled again during the fade.
    const CancellationToken shown = EnabledToken();
    co_await _screenFadeInEffect->OpenEffect();
    co_await EndIfCancelled(shown);
    _screenAnimations->InitializeAnimations(_mainPanel, _coinsReward, _restartButton);
    co_await _screenAnimations->PlayAnimationSequence();
    // With one reward and the default timings, this is reached about 3.5 s after the fade: 0.2 +
    // 0.5 for the panel, 0.3 + 0.5 for the reward, 1.5 + 0.5 for the button.
    _restartButton->OnPointerClick.Subscribe(this, &ResultScreen::OnRestartClickHandler);
}

Async<> ResultScreen::OnRestartClickHandler()
{
    if (std::exchange(_isLoading, true))
        co_return;
    const Finally done(this, [this] { _isLoading = false; });
    co_await _loadingManager->LoadMainMenu();
}

void WinScreen::SetReward(const ComplexReward& levelReward)
{
    // Each ShowReward call fills the same views again, so of two item rewards the second stays.
    // Rewards of other types are passed over.
    for (const auto& reward : levelReward.Rewards()) {
        if (const auto* item = Cast<ItemReward>(reward.get()))
            ShowReward(*item, false);
    }
}

} // namespace game
