/*
 * Shows one of two notices when the data folder stops saving or saves again. OnSavingChanged
 * clears whatever is up and starts Show for the new state, which fades the notice in, holds it and
 * fades it out. The cancellation source and the two tween handles are shared between runs, so a
 * new change can end the run before it.
 */
#include "screens/saving/SavingNotice.h"

#include "engine/storage/DataFolder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/InterfaceTweens.h"

namespace game {
namespace {

constexpr float kSpringFrom = 0.85f; // of the notice's size, as it appears

} // namespace

REGISTER_TYPES(SavingNotice);

void SavingNotice::Describe(TypeBuilder<SavingNotice>& type)
{
    type.Field("_notSaving", &SavingNotice::_notSaving)
        .Field("_savingAgain", &SavingNotice::_savingAgain)
        .Field("_notSavingTime", &SavingNotice::_notSavingTime)
        .Field("_savingAgainTime", &SavingNotice::_savingAgainTime)
        .Field("_fadeTime", &SavingNotice::_fadeTime);
}

void SavingNotice::Awake()
{
    DataFolder& folder = GetSystem<DataFolder>();
    folder.OnSavingChanged.Subscribe(this, &SavingNotice::OnSavingChanged);
    // Writes may have failed before the interface was loaded, as on a folder that takes none.
    if (!folder.IsSaving())
        OnSavingChanged(false);
}

void SavingNotice::OnSavingChanged(bool isSaving)
{
    // Cancels the waits of the previous Show, which would otherwise go on to fade or switch off a
    // notice shown again since.
    const CancellationToken token = _shown.Restart(EnabledToken());
    _fade.Kill();
    _spring.Kill();
    _notSaving->GetGameObject()->SetActive(false);
    _savingAgain->GetGameObject()->SetActive(false);
    if (isSaving)
        Show(_savingAgain, _savingAgainTime, token).Forget();
    else
        Show(_notSaving, _notSavingTime, token).Forget();
}

Async<> SavingNotice::Show(Ref<CanvasGroup> notice, float seconds, CancellationToken token)
{
    notice->GetGameObject()->SetActive(true);
    notice->SetAlpha(0);
    notice->GetTransform()->SetLocalScale(Vector3(kSpringFrom));
    _fade = TweenFade(notice, 1, _fadeTime).SetUnscaled();
    _spring = TweenScale(notice->GetTransform(), 1, _fadeTime * 1.5f).SetEase(Ease::OutBack).SetUnscaled();
    // The fade out is counted in: with 7 s in all and a fade of 0.25 s, it starts at 6.75 s and
    // the notice goes off at 7 s.
    co_await DelayUnscaled(seconds - _fadeTime, token);
    _fade = TweenFade(notice, 0, _fadeTime).SetUnscaled();
    co_await DelayUnscaled(_fadeTime, token);
    notice->GetGameObject()->SetActive(false);
}

} // namespace game
