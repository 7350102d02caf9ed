/*
 * Drives the alpha of a canvas group with a single tween, which is killed before another starts.
 */
#include "interface/effects/FadeInEffect.h"

#include "engine/ui/InterfaceTweens.h"

namespace game {

REGISTER_TYPES(FadeInEffect);

void FadeInEffect::Describe(TypeBuilder<FadeInEffect>& type)
{
    type.Field("_canvasGroup", &FadeInEffect::_canvasGroup)
        .Field("_duration", &FadeInEffect::_duration)
        .Field("_closeDuration", &FadeInEffect::_closeDuration);
}

void FadeInEffect::StopEffect()
{
    // A fade that has finished is left alone, so a group that is fully open stays visible.
    if (!_tween.IsActive())
        return;
    _tween.Kill();
    _canvasGroup->SetAlpha(0.0f);
}

void FadeInEffect::OnDisable()
{
    _tween.Kill();
    // Unlike `StopEffect`, this hides the group even when no fade is running.
    _canvasGroup->SetAlpha(0.0f);
}

Async<> FadeInEffect::Fade(float from, float to, float duration)
{
    _tween.Kill();
    _canvasGroup->SetAlpha(from);
    _tween = TweenFade(_canvasGroup, to, duration).SetUnscaled();
    co_await _tween;
}

} // namespace game
