/*
 * Listens for damage while enabled and chooses between a flinch and the rest pose by the health
 * the enemy has left. Derived classes supply both poses and build their motion on RestartSequence,
 * so that one sequence at most is tracked and can be stopped here.
 */
#include "presentation/hits/HitImpactController.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/damage/IDamageReceiver.h"

namespace game {

REGISTER_TYPES(HitImpactController);

void HitImpactController::Describe(TypeBuilder<HitImpactController>& type)
{
    type.Field("_enemy", &HitImpactController::_enemy)
        .Field("_damageReceiver", &HitImpactController::_damageReceiver)
        .Field("_hitDuration", &HitImpactController::_hitDuration)
        .Field("_returnDuration", &HitImpactController::_returnDuration);
}

HitImpactController::HitImpactController(float hitDuration, float returnDuration)
    : _hitDuration(hitDuration), _returnDuration(returnDuration)
{}

void HitImpactController::OnEnable()
{
    _damageReceiver->OnDamageReceived.Subscribe(this, &HitImpactController::HandleDamageReceived);
    Rest();
}

Sequence HitImpactController::RestartSequence()
{
    _impactSequence.Kill();
    const Sequence sequence(this);
    // Stored as well as returned, so that a later hit, death or disabling can kill what the caller
    // builds on it.
    _impactSequence = sequence;
    return sequence;
}

void HitImpactController::OnDisable()
{
    _damageReceiver->OnDamageReceived.UnsubscribeAll(this);
    // Killed before Rest, or the tween could write over the rest pose.
    _impactSequence.Kill();
    Rest();
    // Cleared so that a reused enemy can answer a killing hit again.
    _isDead = false;
}

// Health of 5 flinches. At 0 the first hit settles the figure, and further hits on the dead enemy
// do nothing.
void HitImpactController::HandleDamageReceived(Ref<AttackData> hit)
{
    if (_enemy->GetValueOr<CharacteristicsTag, HealthAttribute>() > 0.0f) {
        Flinch(*hit);
    } else if (!std::exchange(_isDead, true)) {
        _impactSequence.Kill();
        Rest();
    }
}

} // namespace game
