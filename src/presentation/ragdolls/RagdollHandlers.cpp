/*
 * Turns changes in a unit's attributes into calls on its ragdoll. A new last attack that does
 * damage leads to Hit, and the arrival of a DeathAttribute leads to Kill, followed by
 * dismemberment where a controller for it is set. Both push away from the attacker and take the
 * position of _transform as the point of impact.
 */
#include "presentation/ragdolls/RagdollHandlers.h"

#include "attributes/values/Characteristics.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/AttackData.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "presentation/ragdolls/DismembermentController.h"
#include "presentation/ragdolls/RagdollController.h"

namespace game {
namespace {

// An ordinary hit passes 0 instead, which reaches only the bodies whose bounds hold the point, or
// else the nearest one.
constexpr float kDeathPushRadius = 1;

} // namespace

REGISTER_TYPES(RagdollHandler, RagdollHitHandler, RagdollDeathHandler);

void RagdollHandler::Describe(TypeBuilder<RagdollHandler>& type)
{
    type.Field("_transform", &RagdollHandler::_transform)
        .Field("_ragdollController", &RagdollHandler::_ragdollController)
        .Field("_knockbackForce", &RagdollHandler::_knockbackForce);
}

Vector3 RagdollHandler::AwayFromAttacker(const AttackData* hit) const
{
    const Ref<CombatTarget> self = _attributable->GetValueOr<ParametersTag, AttackerAttribute>();
    const Ref<CombatTarget> attacker = hit ? hit->GetValueOr<DynamicsTag, AttackerAttribute>() : nullptr;
    // The length is left as it is: the ragdoll replaces the height and normalizes, so a distant
    // attacker gives a flatter push than a close one.
    return attacker ? self->CenterPosition() - attacker->CenterPosition() : -self->TargetTransform()->Forward();
}

void RagdollHitHandler::OnEnable()
{
    RagdollHandler::OnEnable();
    // The unit must already hold this attribute, because its event is used at once.
    _lastAttackAttribute = _attributable->GetAttribute<VariablesTag, LastAttackAttribute>();
    _lastAttackAttribute->OnValueChanged.Subscribe(this, &RagdollHitHandler::HandleHit);
}

void RagdollHitHandler::OnDisable()
{
    RagdollHandler::OnDisable();
    if (_lastAttackAttribute)
        _lastAttackAttribute->OnValueChanged.UnsubscribeAll(this);
}

void RagdollHitHandler::HandleHit(std::shared_ptr<AttackData> hit)
{
    const bool hurts = hit && hit->GetValueOr<DynamicsTag, DamageAttribute>() > 0;
    // A unit with a DeathAttribute is left alone, because its fall belongs to RagdollDeathHandler.
    if (hurts && !_attributable->ContainAttribute<EffectsTag, DeathAttribute>())
        _ragdollController->Hit(_transform->Position(), AwayFromAttacker(hit.get()), _knockbackForce, 0).Forget();
}

void RagdollDeathHandler::Describe(TypeBuilder<RagdollDeathHandler>& type)
{
    type.Field("_dismembermentController", &RagdollDeathHandler::_dismembermentController);
}

void RagdollDeathHandler::HandleAttributeAdding(Tag tag, IAttribute& attribute)
{
    if (!IsAttribute<EffectsTag, DeathAttribute>(tag, attribute))
        return;
    // The killing hit has not been recorded yet: this is the one before it.
    const auto hit = _attributable->GetValueOr<VariablesTag, LastAttackAttribute>();
    _ragdollController->Kill(_transform->Position(), AwayFromAttacker(hit.get()), _knockbackForce, kDeathPushRadius);
    if (_dismembermentController)
        _dismembermentController->Execute();
}

} // namespace game
