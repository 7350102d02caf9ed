/*
 * Scales a transform to `_pressedScale` on pointer down and to `_defaultScale` on pointer up,
 * through one tween that both share.
 */
#include "interface/effects/PressedEffect.h"

#include "engine/tween/TransformTweens.h"
#include "interface/pointer/Interactable.h"

namespace game {

REGISTER_TYPES(PressedEffect);

void PressedEffect::Describe(TypeBuilder<PressedEffect>& type)
{
    type.Field("_interactable", &PressedEffect::_interactable)
        .Field("_scaledTransform", &PressedEffect::_scaledTransform)
        .Field("_scalingDuration", &PressedEffect::_scalingDuration)
        .Field("_defaultScale", &PressedEffect::_defaultScale)
        .Field("_pressedScale", &PressedEffect::_pressedScale);
}

void PressedEffect::OnEnable()
{
    // Disabling during a press leaves the scale where the tween was killed, so each enabling sets
    // it afresh.
    _scaledTransform->SetLocalScale(_defaultScale);
    _interactable->OnPointerDown.Subscribe(this, [this] { ScaleTo(_pressedScale); });
    _interactable->OnPointerUp.Subscribe(this, [this] { ScaleTo(_defaultScale); });
}

void PressedEffect::OnDisable()
{
    // This comes before the check, as the tween has to stop even if the element is gone.
    _currentTween.Kill();
    if (!_interactable)
        return;
    _interactable->OnPointerDown.UnsubscribeAll(this);
    _interactable->OnPointerUp.UnsubscribeAll(this);
}

void PressedEffect::ScaleTo(Vector3 scale)
{
    // A quick tap can end before the squeeze does, and two tweens would then write the same scale.
    _currentTween.Kill();
    _currentTween = TweenScale(_scaledTransform, scale, _scalingDuration).SetUnscaled();
}

} // namespace game
