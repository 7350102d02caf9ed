/*
 * Runs a strike from enable to death: Live awaits the sequence that a derived class supplies in
 * Perform, then adds the death marker. Perform calls Strike when the blow falls, and Strike asks
 * Reaches which of the receivers in the radius are hit.
 */
#include "motion/projectiles/strikes/AreaStrikeController.h"

#include "combat/damage/AbstractDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTargetsProvider.h"
#include "motion/projectiles/Projectile.h"

namespace game {

REGISTER_TYPES(AreaStrikeController);

void AreaStrikeController::Describe(TypeBuilder<AreaStrikeController>& type)
{
    type.Field("_attributable", &AreaStrikeController::_attributable)
        .Field("_simpleDamageProvider", &AreaStrikeController::_simpleDamageProvider)
        .Field("_detectionMask", &AreaStrikeController::_detectionMask);
}

void AreaStrikeController::OnEnable()
{
    // Drops the token of the last use, which would otherwise decide whether the new target is
    // alive.
    _targetLife.reset();
    Live().Forget();
}

void AreaStrikeController::Strike(float radius)
{
    auto receivers = CombatTargetsProvider::GetDamageReceivers(GetTransform()->Position(), radius, _detectionMask);
    // Settles who is hit before any damage is dealt, so the effects of one hit cannot change who
    // else is reached.
    std::erase_if(receivers, [this](Ref<IDamageReceiver> receiver) { return !Reaches(*receiver); });
    for (const Ref<IDamageReceiver>& receiver : receivers)
        _simpleDamageProvider->ProvideDamage(receiver);
}

float AreaStrikeController::ExplosionRadius() const
{
    return _attributable->GetValueOr<CharacteristicsTag, ExplosionRadiusAttribute>();
}

Ref<ICombatTarget> AreaStrikeController::LiveTarget()
{
    const Ref<ICombatTarget> target = _attributable->GetValueOr<VariablesTag, CombatTargetAttribute>();
    if (!target)
        return nullptr;
    // Taken once, at the first call that finds a target, and then kept. A token fetched anew would
    // belong to the body's next life and hide that it was disabled in between.
    if (!_targetLife)
        _targetLife = Cast<Component>(target)->EnabledToken();
    return _targetLife->IsCancelled() ? nullptr : target;
}

void AreaStrikeController::MoveOnto(const ICombatTarget& target)
{
    Cast<Projectile>(_attributable)->GetTransform()->SetPosition(target.Position());
}

Async<> AreaStrikeController::Live()
{
    co_await Perform(EnabledToken());
    _attributable->AddAttribute<EffectsTag, DeathAttribute>();
}

} // namespace game
