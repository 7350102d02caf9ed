/*
 * Runs lasting effects on a unit as coroutines: repeated damage or a timed slowdown. A prototype
 * takes its numbers from its owner through GetStatusParameters, and Copy hands them to a fresh
 * object. ApplyStatus on that copy starts Live, which adds the marker, awaits Run and raises
 * OnStatusEnd. The marker is not removed here; that is left to whoever listens for the end.
 */
#include "combat/statuses/Status.h"

#include "attributes/operations/OperationInfo.h"
#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/statuses/StatusAttributes.h"

namespace game {

namespace {

template <class T>
float Characteristic(const IAttributable& owner)
{
    // The owner must have the attribute, since it is dereferenced here.
    return owner.GetAttribute<CharacteristicsTag, T>()->Value();
}

bool IsAlive(Ref<IAttributable> unit)
{
    return unit && !unit->ContainAttribute<EffectsTag, DeathAttribute>() && Characteristic<HealthAttribute>(*unit) > 0;
}

} // namespace

void Status::Stop(bool invokeEvent)
{
    _cancellationSource.Cancel();
    if (invokeEvent)
        OnStatusEnd.Raise(this);
}

Async<> Status::Live(Ref<IAttributable> target)
{
    if (const auto* marked = Cast<IAttributeStatus>(this))
        target->AddAttribute(EffectsTag(), marked->Attribute());
    // Suppressing the cancellation lets a stopped status reach the event below as well. After
    // Stop(true) the event can therefore be raised twice, so a listener that must act once has to
    // unsubscribe on the first, as StatusesController does.
    co_await Run(target, _cancellationSource.Restart()).SuppressCancellation();
    OnStatusEnd.Raise(this);
}

template <class Marker>
void TickingStatus<Marker>::Describe(TypeBuilder<TickingStatus>& type)
{
    type.Field("_damage", &TickingStatus::_damage)
        .Field("_duration", &TickingStatus::_duration)
        .Field("_tickRate", &TickingStatus::_tickRate);
}

template <class Marker>
void TickingStatus<Marker>::GetStatusParameters(const IAttributable& owner)
{
    _damage = Characteristic<TickDamageAttribute>(owner);
    _duration = Characteristic<DurationAttribute>(owner);
    _tickRate = Characteristic<TickRateAttribute>(owner);
}

template <class Marker>
void TickingStatus<Marker>::CopyCommonFields(TickingStatus& target) const
{
    // CopyOf starts from a new object, so a field left out here would keep its default in each
    // victim's copy.
    target._damage = _damage;
    target._duration = _duration;
    target._tickRate = _tickRate;
}

template <class Marker>
Async<> TickingStatus<Marker>::Run(Ref<IAttributable> target, CancellationToken token)
{
    const Ref<IDamageReceiver> receiver = target->GetValueOr<ParametersTag, DamageReceiverAttribute>();
    const auto hit = Make<AttackData>();
    hit->SetDamage(_damage);
    // Counts planned seconds: a duration of 2.5 with a tick rate of 1 hits at 0, 1 and 2, and the
    // status ends at 3. A duration of 0 does no damage. The unit is checked again after each
    // delay, as it may have died of something else meanwhile.
    for (float elapsed = 0; elapsed < _duration && IsAlive(target); elapsed += _tickRate) {
        receiver->ReceiveDamage(hit);
        // A tick that kills ends the status now rather than after one more delay.
        if (!IsAlive(target))
            break;
        co_await Delay(_tickRate, token);
    }
}

template <class Marker>
void MovementSlowStatus<Marker>::Describe(TypeBuilder<MovementSlowStatus>& type)
{
    type.Field("_slowForce", &MovementSlowStatus::_slowForce).Field("_slowTime", &MovementSlowStatus::_slowTime);
}

template <class Marker>
void MovementSlowStatus<Marker>::GetStatusParameters(const IAttributable& owner)
{
    _slowForce = Characteristic<SlowdownAttribute>(owner);
    _slowTime = Characteristic<SlowdownTimeAttribute>(owner);
}

template <class Marker>
void MovementSlowStatus<Marker>::CopyCommonFields(MovementSlowStatus& target) const
{
    target._slowForce = _slowForce;
    target._slowTime = _slowTime;
}

template <class Marker>
Async<> MovementSlowStatus<Marker>::Run(Ref<IAttributable> target, CancellationToken token)
{
    // A slow force of 30 multiplies the speed by (100 - 30) * 0.01 = 0.7. The operation has its
    // own time limit; the wait below keeps the status, and with it the marker, going for as long.
    Cast<Unit>(target)->ApplyOperationInfo(OperationInfo::Timed<MovementSpeedAttribute>(
        "slowdown", OperationType::Multiply, SelectionBehavior::SelectLower, (100 - _slowForce) * 0.01f, _slowTime));
    if (_slowTime > 0)
        co_await Delay(_slowTime, token);
}

// The template members are defined in this file, so a new marker needs a line here before other
// files can link to its status.
template class TickingStatus<BleedingEffectAttribute>;
template class TickingStatus<BurningEffectAttribute>;
template class TickingStatus<PoisonEffectAttribute>;
template class TickingStatus<TrappedDamageEffectAttribute>;
template class MovementSlowStatus<ChainsawSlowEffectAttribute>;
template class MovementSlowStatus<FreezingEffectAttribute>;
template class MovementSlowStatus<SlowdownEffectAttribute>;
template class MovementSlowStatus<TrappedSlowEffectAttribute>;

REGISTER_TYPES(BleedingStatus, BurningStatus, PoisonStatus, TrappedDamageStatus, ChainsawSlowStatus, FreezingStatus,
               SlowdownStatus, TrappedSlowStatus);
REGISTER_TYPES(BleedingEffectAttribute, BurningEffectAttribute, PoisonEffectAttribute, TrappedDamageEffectAttribute,
               ChainsawSlowEffectAttribute, FreezingEffectAttribute, SlowdownEffectAttribute,
               TrappedSlowEffectAttribute);
REGISTER_TYPES(BleedingStatusAttribute, BurningStatusAttribute, PoisonStatusAttribute, TrappedDamageStatusAttribute,
               ChainsawSlowStatusAttribute, FreezingStatusAttribute, SlowdownStatusAttribute,
               TrappedSlowStatusAttribute);

} // namespace game
