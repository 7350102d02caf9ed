/*
 * Carries out a melee attack in one of three ways: by letting a fixed time pass, by switching a
 * hit volume on for a frame, or by damaging the target directly. HandleAdded starts each of them
 * and RemoveWatched ends it, at once for the direct hit and after a wait for the other two.
 */
#include "combat/attack/AttackHandlers.h"

#include "attributes/values/Characteristics.h"
#include "combat/damage/AbstractDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"

namespace game {

REGISTER_TYPES(MeleeAttackHandler, AttackAttributeHandler, UnitAttackAttributeHandler,
               UnitAutohitAttackAttributeHandler);

void MeleeAttackHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    if (_attributable)
        RemoveWatched();
}

void AttackAttributeHandler::Describe(TypeBuilder<AttackAttributeHandler>& type)
{
    type.Field("_attackDuration", &AttackAttributeHandler::_attackDuration);
}

Async<> AttackAttributeHandler::Attack()
{
    co_await Delay(_attackDuration);
    RemoveWatched();
}

void UnitAttackAttributeHandler::Describe(TypeBuilder<UnitAttackAttributeHandler>& type)
{
    type.Field("_hitbox", &UnitAttackAttributeHandler::_hitbox);
}

Async<> UnitAttackAttributeHandler::Attack()
{
    _hitbox->SetActive(true);
    // Without this wait the volume would go on and off within one call, and nothing that runs per
    // frame would find it active.
    co_await NextFrame();
    _hitbox->SetActive(false);
    RemoveWatched();
}

void UnitAutohitAttackAttributeHandler::Describe(TypeBuilder<UnitAutohitAttackAttributeHandler>& type)
{
    type.Field("_suicide", &UnitAutohitAttackAttributeHandler::_suicide)
        .Field("_damageProvider", &UnitAutohitAttackAttributeHandler::_damageProvider);
}

void UnitAutohitAttackAttributeHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    // Clears the mark of an earlier suicide, so that a unit enabled again does not have its next
    // death taken for one.
    _attributable->RemoveAttribute<EffectsTag, SuicideAttribute>();
}

void UnitAutohitAttackAttributeHandler::HandleAdded()
{
    // With no CombatTarget to hit, no damage is dealt, but the attack still ends and a suicide
    // attacker still dies.
    if (const Ref<CombatTarget> target =
            Cast<CombatTarget>(_attributable->GetValueOr<VariablesTag, CombatTargetAttribute>()))
        _damageProvider->ProvideDamage(target->GetDamageReceiver());

    if (_suicide) {
        // Marked first, so that those who hear of the death can tell it from a kill.
        _attributable->AddAttribute<EffectsTag, SuicideAttribute>();
        _attributable->GetAttribute<CharacteristicsTag, HealthAttribute>()->SetValue(0);
    }
    RemoveWatched();
}

} // namespace game
