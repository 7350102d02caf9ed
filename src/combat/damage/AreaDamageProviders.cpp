/*
 * Finds receivers in an area and strikes each through the inherited ProvideDamage. Trigger
 * providers learn of receivers from collider events, and the ticking one keeps a map of those
 * inside; sphere providers query the area afresh at each strike. Ticks come from a StopWatch
 * advanced in Update and compared with the source's tick rate. Every OnEnable here first calls its
 * base, which fetches the passive bonuses.
 */
#include "combat/damage/AreaDamageProviders.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTargetsProvider.h"
#include "engine/physics/Collider.h"

#include <ranges>

namespace game {

REGISTER_TYPES(AreaDamageProvider, TriggerDamageProvider, TickableTriggerDamageProvider, SphereDamageProvider,
               TickDamageProvider, AutoDamageProvider);

void AreaDamageProvider::Describe(TypeBuilder<AreaDamageProvider>& type)
{
    type.Field("_damagablesMask", &AreaDamageProvider::_damagablesMask);
}

Ref<IDamageReceiver> AreaDamageProvider::ReceiverOf(const Collider& collider) const
{
    const bool isDamagable = _damagablesMask.Contains(collider.GetGameObject()->Layer());
    return isDamagable ? collider.GetComponent<IDamageReceiver>() : nullptr;
}

Vector3 AreaDamageProvider::ContactPoint(const Collider& collider) const
{
    return collider.ClosestPoint(GetTransform()->Position());
}

float AreaDamageProvider::TickRate() const
{
    return _attributable->GetAttribute<CharacteristicsTag, TickRateAttribute>()->Value();
}

bool AreaDamageProvider::IsTickDue(StopWatch& watch) const
{
    // The tick rate is an interval to be reached, not a frequency. A call reports one tick at
    // most, however long the frame was.
    watch.Tick(Time::DeltaTime());
    if (!watch.Check(TickRate()))
        return false;
    watch.Reset();
    return true;
}

void TriggerDamageProvider::OnTriggerEnter(Collider& other)
{
    if (const Ref<IDamageReceiver> receiver = ReceiverOf(other))
        ProvideDamage(receiver, ContactPoint(other));
}

void TickableTriggerDamageProvider::OnEnable()
{
    AreaDamageProvider::OnEnable();
    BringFirstTickForward().Forget();
}

void TickableTriggerDamageProvider::OnDisable()
{
    _stopWatch.Reset();
    // Forget erases its entry even when the key is null, which is what ends this loop. It takes
    // the receiver by value, so the reference it works with outlives the erased map key.
    while (!_damageReceivers.empty())
        Forget(_damageReceivers.begin()->first);
}

void TickableTriggerDamageProvider::Update()
{
    if (!IsTickDue(_stopWatch))
        return;
    // A strike can kill others, who then leave the map.
    const auto inside = _damageReceivers;
    // The copy still lists receivers that were forgotten during this loop; the lookup in the live
    // map keeps them from being struck.
    for (const auto& [receiver, point] : inside | std::views::reverse) {
        if (receiver && _damageReceivers.contains(receiver))
            ProvideDamage(receiver, point);
    }
}

void TickableTriggerDamageProvider::OnTriggerEnter(Collider& other)
{
    const Ref<IDamageReceiver> receiver = ReceiverOf(other);
    // A receiver already in the map is left alone, so a second entry neither replaces its contact
    // point nor subscribes to OnDead twice.
    if (!receiver || !_damageReceivers.try_emplace(receiver, ContactPoint(other)).second)
        return;
    if (const Ref<Unit> unit = Cast<Unit>(receiver->Target()))
        unit->OnDead.Subscribe(this, &TickableTriggerDamageProvider::HandleUnitDeath);
}

void TickableTriggerDamageProvider::OnTriggerExit(Collider& other)
{
    Forget(ReceiverOf(other));
}

Async<> TickableTriggerDamageProvider::BringFirstTickForward()
{
    // By then the trigger knows who is inside.
    co_await EndOfFrame(EnabledToken());
    // Adding one whole interval makes the tick due at the next Update instead of a full interval
    // after enabling.
    _stopWatch.Tick(TickRate());
}

void TickableTriggerDamageProvider::Forget(Ref<IDamageReceiver> receiver)
{
    // Null is expected here, since OnTriggerExit passes on whatever ReceiverOf returns. The
    // unsubscribing is reached only for a receiver that was in the map, which pairs it with the
    // subscription made on entry.
    if (!_damageReceivers.erase(receiver) || !receiver)
        return;
    if (const Ref<Unit> unit = Cast<Unit>(receiver->Target()))
        unit->OnDead.Unsubscribe(this, &TickableTriggerDamageProvider::HandleUnitDeath);
}

void TickableTriggerDamageProvider::HandleUnitDeath(Ref<Unit> unit)
{
    // The event names a unit but the map is keyed by receiver, so the unit's AttackerAttribute is
    // used to get from one to the other.
    Forget(unit->GetValueOr<ParametersTag, AttackerAttribute>()->GetDamageReceiver());
}

void SphereDamageProvider::Describe(TypeBuilder<SphereDamageProvider>& type)
{
    type.Field("_transform", &SphereDamageProvider::_transform).Field("_radius", &SphereDamageProvider::_radius);
}

void SphereDamageProvider::StrikeSphere()
{
    for (const auto& receiver :
         CombatTargetsProvider::GetDamageReceivers(_transform->Position(), _radius, _damagablesMask)) {
        // No point is passed, so hits from a sphere carry no HitPointAttribute.
        if (receiver)
            ProvideDamage(receiver);
    }
}

void TickDamageProvider::OnEnable()
{
    SphereDamageProvider::OnEnable();
    // The shooter's tick rate arrives after this step, so the first tick must be due whatever it is.
    _stopWatch.Time = kInfinity;
}

void TickDamageProvider::Update()
{
    if (IsTickDue(_stopWatch))
        StrikeSphere();
}

void AutoDamageProvider::Describe(TypeBuilder<AutoDamageProvider>& type)
{
    type.Field("_delay", &AutoDamageProvider::_delay);
}

void AutoDamageProvider::OnEnable()
{
    SphereDamageProvider::OnEnable();
    StrikeAfterDelay().Forget();
}

Async<> AutoDamageProvider::StrikeAfterDelay()
{
    co_await Delay(_delay, EnabledToken());
    StrikeSphere();
}

} // namespace game
