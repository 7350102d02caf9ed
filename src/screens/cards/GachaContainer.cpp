/*
 * Shows one gacha entry, reports presses on its button, and times its fade in and out.
 * MimicGachaContainer adds a flight: it lets the layout choose its resting place, then moves there
 * from a spawn point while growing. Its appearance depends on FindPlace having run first, which
 * OnEnable starts.
 */
#include "screens/cards/GachaContainer.h"

#include "economy/gacha/GachaManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LinearLayout.h"
#include "interface/buttons/Button.h"
#include "interface/effects/FadeInEffect.h"

namespace game {

REGISTER_TYPES(GachaContainer, MimicGachaContainer);

void GachaContainer::Describe(TypeBuilder<GachaContainer>& type)
{
    type.Field("_applyButton", &GachaContainer::_applyButton)
        .Field("_fadeEffect", &GachaContainer::_fadeEffect)
        .Field("_appearanceDelay", &GachaContainer::_appearanceDelay)
        .Field("_queueDelay", &GachaContainer::_queueDelay)
        .Field("_queueCloseDelay", &GachaContainer::_queueCloseDelay);
}

void GachaContainer::OnEnable()
{
    BaseDataContainer::OnEnable();
    _applyButton->OnPointerClick.Subscribe(this, &GachaContainer::OnApplyClickHandler);
}

void GachaContainer::OnDisable()
{
    BaseDataContainer::OnDisable();
    _applyButton->OnPointerClick.Unsubscribe(this, &GachaContainer::OnApplyClickHandler);
}

void GachaContainer::Initialize(Ref<IData> data)
{
    const Ref<GachaInfo> info = Cast<GachaInfo>(data);
    // Data of another type is ignored, and the container keeps what it showed before.
    if (!info)
        return;
    BaseDataContainer::Initialize(_gachaManager->GetGachaData(info->Id()));
    // The base is initialised with the looked-up data, but the click handler casts LastData() to
    // GachaInfo, so the info is stored afterwards.
    SetLastData(info);
}

Async<> GachaContainer::ProcessAppearance(int queueNumber)
{
    // Staggers the entries: with delays of 0.2 and 0.1, number 3 waits 0.2 + 0.1 * 3 = 0.5.
    // Unscaled time keeps this running while the game is paused.
    co_await DelayUnscaled(_appearanceDelay + _queueDelay * static_cast<float>(queueNumber), EnabledToken());
    co_await _fadeEffect->OpenEffect();
}

Async<> GachaContainer::ProcessDisappearance()
{
    co_await DelayUnscaled(_queueCloseDelay, EnabledToken());
    co_await _fadeEffect->CloseEffect();
}

void GachaContainer::OnApplyClickHandler()
{
    OnApplyClick.Raise(Cast<GachaInfo>(LastData()));
}

void MimicGachaContainer::Describe(TypeBuilder<MimicGachaContainer>& type)
{
    type.Field("_verticalLayoutGroup", &MimicGachaContainer::_verticalLayoutGroup)
        .Field("_spawnTransform", &MimicGachaContainer::_spawnTransform)
        .Field("_rectTransform", &MimicGachaContainer::_rectTransform)
        .Field("_moveDuration", &MimicGachaContainer::_moveDuration);
}

void MimicGachaContainer::OnEnable()
{
    GachaContainer::OnEnable();
    FindPlace().Forget();
}

Async<> MimicGachaContainer::FindPlace()
{
    // The layout is enabled for one frame to position the element, then disabled so that it does
    // not fight the tween.
    _verticalLayoutGroup->SetEnabled(true);
    co_await NextFrame(EnabledToken());
    _verticalLayoutGroup->SetEnabled(false);
    _savedPosition = _rectTransform->AnchoredPosition();
}

Async<> MimicGachaContainer::ProcessAppearance(int queueNumber)
{
    // FindPlace needs one frame to save the resting position. Moving to the spawn point sooner
    // could make it save that point instead.
    co_await DelayFrames(2, EnabledToken());
    _rectTransform->SetAnchoredPosition(_spawnTransform->AnchoredPosition());
    _rectTransform->SetLocalScale(kZero);
    co_await GachaContainer::ProcessAppearance(queueNumber);
    co_await Sequence(this)
        .Append(TweenAnchoredPosition(_rectTransform, _savedPosition, _moveDuration).SetEase(Ease::OutCubic))
        .Join(TweenScale(_rectTransform, 1.0f, _moveDuration).SetEase(Ease::OutCubic))
        .SetUnscaled();
}

} // namespace game
