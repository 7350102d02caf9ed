/*
 * Reveals the parts of a result screen in turn, by scaling each up from zero.
 * PlayAnimationSequence walks the targets handed to InitializeAnimations: the panel, the reward
 * views, then the button, with a pause before each stage. The pauses are tied to the component
 * being enabled, and OnDisable stops the tweens of the views and the button.
 */
#include "screens/results/FinalScreenAnimations.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "interface/buttons/Button.h"
#include "interface/views/AbstractDataView.h"

namespace game {
namespace {

constexpr float kItemInterval = 0.1f;

} // namespace

REGISTER_TYPES(FinalScreenAnimations);

void FinalScreenAnimations::Describe(TypeBuilder<FinalScreenAnimations>& type)
{
    type.Field("_mainPanelDelay", &FinalScreenAnimations::_mainPanelDelay)
        .Field("_coinsDelay", &FinalScreenAnimations::_coinsDelay)
        .Field("_buttonsDelay", &FinalScreenAnimations::_buttonsDelay)
        .Field("_scaleInDuration", &FinalScreenAnimations::_scaleInDuration)
        .Field("_pulseMagnitude", &FinalScreenAnimations::_pulseMagnitude)
        .Field("_pulseDuration", &FinalScreenAnimations::_pulseDuration);
}

// Must come before PlayAnimationSequence. Null views and a null button are skipped later, but the
// panel is used unchecked.
void FinalScreenAnimations::InitializeAnimations(Ref<Transform> mainPanel, Views coinRewards, Ref<Button> restartButton)
{
    _mainPanel = mainPanel;
    _coinRewards = std::move(coinRewards);
    _restartButton = restartButton;
}

Async<> FinalScreenAnimations::PlayAnimationSequence()
{
    if (std::exchange(_isPlaying, true))
        co_return;
    const Finally done(this, [this] { _isPlaying = false; });
    co_await Delay(_mainPanelDelay, EnabledToken());
    co_await ScaleIn(_mainPanel);
    co_await Delay(_coinsDelay, EnabledToken());
    co_await AnimateItems(_coinRewards);
    co_await Delay(_buttonsDelay, EnabledToken());
    co_await AnimateButton(_restartButton);
}

void FinalScreenAnimations::OnDisable()
{
    KillTweens(GetTransform());
    for (const Ref<AbstractDataView>& view : _coinRewards) {
        if (view)
            KillTweens(view->GetTransform());
    }
    if (_restartButton)
        KillTweens(_restartButton->GetTransform());
}

Async<> FinalScreenAnimations::AnimateItems(Views items)
{
    std::vector<Async<>> popIns;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (!items[index])
            continue;
        if (index > 0)
            co_await Delay(kItemInterval, EnabledToken());
        items[index]->GetGameObject()->SetActive(true);
        // Kept, not awaited, so the next view waits only for the interval: three views are
        // switched on at about 0, 0.1 and 0.2 s, although a pop-in takes 0.5 s by default.
        popIns.push_back(ScaleIn(items[index]->GetTransform()));
    }
    co_await WhenAll(std::move(popIns));
}

Async<> FinalScreenAnimations::AnimateButton(Ref<Button> button)
{
    if (!button)
        co_return;
    button->GetGameObject()->SetActive(true);
    co_await ScaleIn(button->GetTransform());
    // OnDisable kills the tween awaited above, which is given no token; without this check the
    // endless pulse could start on a disabled screen.
    co_await EndIfCancelled(EnabledToken());
    StartPulseAnimation(button->GetTransform());
}

Async<> FinalScreenAnimations::ScaleIn(Ref<Transform> transform)
{
    transform->SetLocalScale(kZero);
    co_await TweenScale(transform, 1, _scaleInDuration).SetEase(Ease::OutBack);
}

// Not awaited, since it has no end: the scale goes from 1 to 1.1 and back, one second a round by
// default, until OnDisable kills it.
void FinalScreenAnimations::StartPulseAnimation(Ref<Transform> transform)
{
    TweenScale(transform, _pulseMagnitude, _pulseDuration)
        .SetEase(Ease::InOutSine)
        .SetLoops(kLoopForever, LoopType::Yoyo);
}

} // namespace game
