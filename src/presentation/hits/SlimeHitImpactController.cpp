/*
 * Squashes the scale target on a hit and springs it back to the scale read in Awake. The first
 * Flinch builds the sequence and later ones replay it, while Rest sets the original scale at once
 * and DisableEffects eases to it.
 */
#include "presentation/hits/SlimeHitImpactController.h"

#include "engine/tween/TransformTweens.h"

namespace game {

REGISTER_TYPES(SlimeHitImpactController);

void SlimeHitImpactController::Describe(TypeBuilder<SlimeHitImpactController>& type)
{
    type.Field("_scaleTarget", &SlimeHitImpactController::_scaleTarget)
        .Field("_scaleEffect", &SlimeHitImpactController::_scaleEffect)
        .Method("DisableEffects", &SlimeHitImpactController::DisableEffects)
        .Method("EnableEffects", &SlimeHitImpactController::EnableEffects);
}

void SlimeHitImpactController::DisableEffects()
{
    _impactSequence.Kill();
    // A zero scale is skipped, since easing to it would shrink the target to nothing.
    if (_scaleTarget && !IsZero(_originalScale))
        TweenScale(_scaleTarget, _originalScale, 0.1f).SetEase(Ease::InQuad);
}

void SlimeHitImpactController::Awake()
{
    if (!_scaleTarget)
        _scaleTarget = GetTransform();
    _originalScale = _scaleTarget->LocalScale();
}

void SlimeHitImpactController::Flinch(const AttackData&)
{
    if (_squash) {
        _impactSequence = _squash.Replay();
        return;
    }
    // With the default effect of 0.8, a target scaled 2 goes to 1.6 and back to 2.
    _squash = KeptTween(
        RestartSequence()
            .Append(TweenScale(_scaleTarget, _originalScale * _scaleEffect, _hitDuration))
            .Append(TweenScale(_scaleTarget, _originalScale, _returnDuration).SetEase(Ease::OutElastic, 0.8f, 0.5f))
            .OnComplete([this] { Rest(); }));
}

void SlimeHitImpactController::Rest()
{
    if (_scaleTarget && !IsZero(_originalScale))
        _scaleTarget->SetLocalScale(_originalScale);
}

} // namespace game
