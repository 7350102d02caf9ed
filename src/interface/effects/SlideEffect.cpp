/*
 * Loops a slide from `_originalPosition`, read once in `Awake`, across `_slideDistance`. The loop
 * first starts `_delay` after enabling; from then on a press on `_interactable` stops it and a
 * release starts it anew.
 */
#include "interface/effects/SlideEffect.h"

#include "engine/ui/InterfaceTweens.h"
#include "interface/pointer/Interactable.h"

namespace game {

REGISTER_TYPES(SlideEffect);

void SlideEffect::Describe(TypeBuilder<SlideEffect>& type)
{
    type.Field("_interactable", &SlideEffect::_interactable)
        .Field("_slidedTransform", &SlideEffect::_slidedTransform)
        .Field("_slideDistance", &SlideEffect::_slideDistance)
        .Field("_delay", &SlideEffect::_delay)
        .Field("_duration", &SlideEffect::_duration)
        .Field("_interval", &SlideEffect::_interval);
}

void SlideEffect::StartEffect()
{
    // A release may arrive while a loop is running, if its press came before the subscription; two
    // loops would then move the same transform.
    StopEffect();
    // The release that hides an element still reaches those who were listening when it began.
    if (!IsActiveAndEnabled())
        return;
    const Tween slide =
        TweenAnchoredPosition(_slidedTransform, _originalPosition + Vector2(_slideDistance, 0.0f), _duration);
    // With the default values, one loop is a slide of 2 seconds and a rest of 2 seconds at the far
    // end.
    _sequence = Sequence(this).Append(slide.SetEase(Ease::Linear)).AppendInterval(_interval).SetLoops(kLoopForever);
}

void SlideEffect::StopEffect()
{
    if (!_sequence.IsActive())
        return;
    _sequence.Kill();
    // Killing the sequence leaves the transform wherever the slide had got to.
    _slidedTransform->SetAnchoredPosition(_originalPosition);
}

void SlideEffect::Awake()
{
    _originalPosition = _slidedTransform->AnchoredPosition();
}

void SlideEffect::OnEnable()
{
    StartAfterDelay().Forget();
}

void SlideEffect::OnDisable()
{
    StopEffect();
    if (!_interactable)
        return;
    _interactable->OnPointerDown.UnsubscribeAll(this);
    _interactable->OnPointerUp.UnsubscribeAll(this);
}

Async<> SlideEffect::StartAfterDelay()
{
    // Disabling during the delay cancels it, so the lines below do not subscribe after `OnDisable`
    // has already cleaned up.
    co_await Delay(_delay, EnabledToken());
    StartEffect();
    if (_interactable) {
        // Subscribing only now keeps an early release from starting the slide before the delay is
        // over.
        _interactable->OnPointerDown.Subscribe(this, &SlideEffect::StopEffect);
        _interactable->OnPointerUp.Subscribe(this, &SlideEffect::StartEffect);
    }
}

} // namespace game
