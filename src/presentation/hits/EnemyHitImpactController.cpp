/*
 * Rocks a figure by tweening two driver transforms together with the weights of the constraints
 * that follow them. Each flinch tilts, holds and returns, and ends in Rest, which sets the neutral
 * pose exactly. Flinches and DisableConstraints share the base class's single sequence, so
 * starting one ends the other.
 */
#include "presentation/hits/EnemyHitImpactController.h"

#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/AttackData.h"
#include "engine/animation/Constraint.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"

namespace game {

REGISTER_TYPES(EnemyHitImpactController);

void EnemyHitImpactController::Describe(TypeBuilder<EnemyHitImpactController>& type)
{
    type.Field("_rotationSource", &EnemyHitImpactController::_rotationSource)
        .Field("_positionSource", &EnemyHitImpactController::_positionSource)
        .Field("_rotationConstraints", &EnemyHitImpactController::_rotationConstraints)
        .Field("_positionConstraints", &EnemyHitImpactController::_positionConstraints)
        .Field("_maxSideForce", &EnemyHitImpactController::_maxSideForce)
        .Field("_maxForwardForce", &EnemyHitImpactController::_maxForwardForce)
        .Field("_randomForwardForceRange", &EnemyHitImpactController::_randomForwardForceRange)
        .Field("_impactStrength", &EnemyHitImpactController::_impactStrength)
        .Field("_positionForceMultiplier", &EnemyHitImpactController::_positionForceMultiplier);
}

void EnemyHitImpactController::DisableConstraints()
{
    // A running recoil is replaced first, so that two sequences do not drive the same transforms.
    const Sequence sequence = RestartSequence();
    AppendPose(sequence, kIdentity, kZero, 0.0f, 0.1f, Ease::InQuad);
    // The constraints are switched off only after their weight has eased to zero over 0.1 s;
    // switching them off mid-recoil would make the figure jump.
    sequence.OnComplete([this] {
        for (const Ref<Constraint> constraint : Constraints())
            constraint->SetEnabled(false);
        Rest();
    });
}

void EnemyHitImpactController::EnableConstraints()
{
    for (const Ref<Constraint> constraint : Constraints()) {
        // Weight goes to zero before enabling, so the constraints have no pull until the next
        // flinch raises it.
        constraint->SetWeight(0.0f);
        constraint->SetEnabled(true);
    }
}

void EnemyHitImpactController::Flinch(const AttackData& hit)
{
    const Ref<MoveDirectionAttribute> knock = hit.GetAttribute<VariablesTag, MoveDirectionAttribute>();
    // A hit without a move direction gives nothing to lean along, and zero strength would leave
    // the constraints without effect.
    if (_impactStrength <= 0.0f || !knock)
        return;
    // Flattened in world space to drop the vertical part, then again in local space, where a
    // tilted transform could bring it back. What remains is x for sideways and z for forwards.
    const Vector3 local = Normalized(Flat(GetTransform()->InverseTransformDirection(Normalized(Flat(knock->Value())))));
    const float force = Random::Range(_randomForwardForceRange.x, _randomForwardForceRange.y);
    // With local (0.6, 0, 0.8), a drawn force of 20, a forward limit of 10 and a side force of 15,
    // pitch is 16 clamped to 10 and roll is 9. At a multiplier of 0.1 the push is (0.9, 0, 1).
    const float pitch = Clamp(local.z * force, -_maxForwardForce, _maxForwardForce);
    const float roll = local.x * _maxSideForce;
    const Vector3 push = Vector3(roll, 0.0f, pitch) * _positionForceMultiplier;

    const Sequence sequence = RestartSequence();
    // Roll is negated because a positive turn about z leans the figure towards -x, while the push
    // goes towards +x.
    AppendPose(sequence, Euler(pitch, 0.0f, -roll), push, _impactStrength, _hitDuration, Ease::OutQuad);
    // The peak is held for as long as it took to reach: durations of 0.1 and 0.3 make a flinch of
    // 0.1 + 0.1 + 0.3 = 0.5 s.
    sequence.AppendInterval(_hitDuration);
    AppendPose(sequence, kIdentity, kZero, 0.0f, _returnDuration, Ease::InQuad);
    sequence.OnComplete([this] { Rest(); });
}

void EnemyHitImpactController::Rest()
{
    if (_rotationSource)
        _rotationSource->SetLocalRotation(kIdentity);
    if (_positionSource)
        _positionSource->SetLocalPosition(kZero);
    for (const Ref<Constraint> constraint : Constraints())
        constraint->SetWeight(0.0f);
}

// The rotation tween opens a new step and the others join it, so tilt, push and weights move in
// parallel under the same duration and ease.
void EnemyHitImpactController::AppendPose(Sequence sequence, Quaternion tilt, Vector3 push, float weight,
                                          float duration, Ease ease) const
{
    sequence.Append(TweenLocalRotation(_rotationSource, tilt, duration).SetEase(ease));
    sequence.Join(TweenLocalPosition(_positionSource, push, duration).SetEase(ease));
    for (const Ref<Constraint> constraint : Constraints())
        sequence.Join(
            TweenProperty(constraint, &Constraint::Weight, &Constraint::SetWeight, weight, duration).SetEase(ease));
}

std::vector<Ref<Constraint>> EnemyHitImpactController::Constraints() const
{
    std::vector<Ref<Constraint>> all = _rotationConstraints;
    all.insert(all.end(), _positionConstraints.begin(), _positionConstraints.end());
    return all;
}

} // namespace game
