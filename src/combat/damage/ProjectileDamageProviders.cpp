/*
 * Turns the collisions of a projectile into damage and decides when its flight ends. While
 * enabled, the base class listens to its collision detector; a reported hit is filtered by
 * `PassesThrough`, delivered by `Strike` and, where the flight is over, closed by `EndFlight`. The
 * subclasses replace `HandleCollisionDetection` to choose which hits count, and remember the last
 * collider so that repeated reports of one contact do not land again at once. That memory belongs
 * to one flight, so the `OnEnable` overrides clear it or make it harmless.
 */
#include "combat/damage/ProjectileDamageProviders.h"

#include "attributes/values/Characteristics.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "engine/physics/Collider.h"
#include "motion/projectiles/ProjectileCollisionDetector.h"

namespace game {

REGISTER_TYPES(ProjectileDamageProvider, PierceProjectileDamageProvider, RicochetProjectileDamageProvider,
               ChakramDamageProvider, TitanSpearDamageProvider);

void ProjectileDamageProvider::Describe(TypeBuilder<ProjectileDamageProvider>& type)
{
    type.Field("_collisionDetector", &ProjectileDamageProvider::_collisionDetector)
        .Field("_destroyOnHit", &ProjectileDamageProvider::_destroyOnHit)
        .Field("_hitTriggers", &ProjectileDamageProvider::_hitTriggers)
        .Field("_damageOnHit", &ProjectileDamageProvider::_damageOnHit)
        .Field("_setParent", &ProjectileDamageProvider::_setParent)
        .Field("_parentFromAttribute", &ProjectileDamageProvider::_parentFromAttribute);
}

void ProjectileDamageProvider::HandleCollisionDetection(const RaycastHit& collision)
{
    // The strike comes first because `EndFlight` needs its result to know whether there is
    // something to stick in.
    if (!PassesThrough(collision))
        EndFlight(collision, Strike(collision));
}

void ProjectileDamageProvider::OnEnable()
{
    AbstractDamageProvider::OnEnable();
    // The pointer names a virtual method, so this one subscription reaches the override of
    // whichever subclass is running. Subclasses must call this `OnEnable` from their own, or they
    // hear of no collisions.
    _collisionDetector->OnCollisionDetected.Subscribe(this, &ProjectileDamageProvider::HandleCollisionDetection);
}

void ProjectileDamageProvider::OnDisable()
{
    _collisionDetector->OnCollisionDetected.Unsubscribe(this, &ProjectileDamageProvider::HandleCollisionDetection);
}

bool ProjectileDamageProvider::PassesThrough(const RaycastHit& collision) const
{
    // Solid colliders stop here in every case; a trigger counts as a hit only when `_hitTriggers`
    // is set.
    return collision.collider->IsTrigger() && !_hitTriggers;
}

Ref<IDamageReceiver> ProjectileDamageProvider::Strike(const RaycastHit& collision)
{
    // Null stands both for a collider without a receiver and for `_damageOnHit` being off, so
    // callers treat the two alike.
    const Ref<IDamageReceiver> receiver = _damageOnHit ? collision.collider->GetComponent<IDamageReceiver>() : nullptr;
    if (receiver)
        ProvideDamage(receiver, collision.point);
    return receiver;
}

void ProjectileDamageProvider::EndFlight(const RaycastHit& collision, Ref<IDamageReceiver> struck)
{
    // Sticking needs a struck receiver, but dying does not: a bare wall also ends the flight. The
    // parent is set before the death marker goes on, so handlers answering the marker find the
    // projectile already attached.
    if (struck && _setParent)
        Attach(collision, *struck);
    if (_destroyOnHit)
        _attributable->AddAttribute<EffectsTag, DeathAttribute>();
}

void ProjectileDamageProvider::Attach(const RaycastHit& collision, const IDamageReceiver& struck)
{
    Ref<Transform> parent = collision.collider->GetTransform();
    // The collider's own transform stays the parent when the receiver has no bag, as with a
    // breakable prop, or when its bag names no parent for hits.
    if (_parentFromAttribute && struck.Target())
        parent = struck.Target()->GetValueOr<ParametersTag, OnHitParentAttribute>(parent);
    Cast<Component>(_attributable)->GetTransform()->SetParent(parent);
}

void PierceProjectileDamageProvider::HandleCollisionDetection(const RaycastHit& collision)
{
    // Only the latest collider is remembered, so hitting A, then B, then A again counts as three
    // hits, while A reported twice running counts once.
    if (collision.collider == _previousCollider || PassesThrough(collision))
        return;
    _previousCollider = collision.collider;
    // With an amount of 2, the counts 1 and 2 let the projectile fly on and 3 > 2 ends it.
    // Colliders without a receiver use up the count too, because it rises before `Strike` looks
    // for one.
    const bool isSpent = ++_currentPierce > _attributable->GetValueOr<CharacteristicsTag, PierceAmountAttribute>(0);
    const Ref<IDamageReceiver> struck = Strike(collision);
    if (isSpent)
        EndFlight(collision, struck);
}

void PierceProjectileDamageProvider::OnEnable()
{
    ProjectileDamageProvider::OnEnable();
    _previousCollider = nullptr;
    // A projectile that is enabled again would otherwise begin with its pierces already used up.
    _currentPierce = 0;
}

void RicochetProjectileDamageProvider::HandleCollisionDetection(const RaycastHit& collision)
{
    if (collision.collider == _previousCollider || PassesThrough(collision))
        return;
    _previousCollider = collision.collider;
    // Decided before the strike, so nothing that the strike sets off in the bag can change whether
    // this hit ends the flight.
    const bool willBounce =
        _attributable->ContainAttribute<EffectsTag, WillRicochetAttribute>() && RicochetAmount() > 0;
    const Ref<IDamageReceiver> struck = Strike(collision);
    if (!willBounce)
        EndFlight(collision, struck);
}

std::shared_ptr<AttackData> RicochetProjectileDamageProvider::GetBasicDamageData(Ref<IDamageProvider> source,
                                                                                 Ref<IDamageReceiver> target)
{
    const std::shared_ptr<AttackData> hit = ProjectileDamageProvider::GetBasicDamageData(source, target);
    // The amount may drop below zero, and what lies below is the number of bounces left over: -3
    // scales the hit by 3 and -1 by 1, while zero or more leaves the damage alone.
    if (const int unusedBounces = -RicochetAmount(); unusedBounces > 0)
        ScaleDamage(*hit, static_cast<float>(unusedBounces));
    return hit;
}

void RicochetProjectileDamageProvider::OnEnable()
{
    ProjectileDamageProvider::OnEnable();
    _previousCollider = nullptr;
}

int RicochetProjectileDamageProvider::RicochetAmount() const
{
    return _attributable->GetValueOr<CharacteristicsTag, RicochetAmountAttribute>(0);
}

void ChakramDamageProvider::Describe(TypeBuilder<ChakramDamageProvider>& type)
{
    type.Field("_hitCooldown", &ChakramDamageProvider::_hitCooldown);
}

void ChakramDamageProvider::HandleCollisionDetection(const RaycastHit& collision)
{
    // After a hit at 5.0 with a cooldown of 1, the same collider is ignored until 6.0. A different
    // collider is struck at once and takes over the memory, which frees the first one.
    const bool isTooSoon = collision.collider == _lastHitCollider && Time::Elapsed() < _lastHitTime + _hitCooldown;
    // `Strike` stands last because it deals the damage. When it finds no receiver, neither the
    // collider nor the time is recorded, so scenery does not disturb the cooldown.
    if (isTooSoon || PassesThrough(collision) || !Strike(collision))
        return;
    _lastHitCollider = collision.collider;
    _lastHitTime = Time::Elapsed();
}

void ChakramDamageProvider::OnEnable()
{
    ProjectileDamageProvider::OnEnable();
    // Puts the end of the cooldown at time zero, so the first hit of a flight is never too soon,
    // even on the collider struck last in the flight before.
    _lastHitTime = -_hitCooldown;
}

void TitanSpearDamageProvider::Describe(TypeBuilder<TitanSpearDamageProvider>& type)
{
    type.Field("_staticTimer", &TitanSpearDamageProvider::_staticTimer);
}

void TitanSpearDamageProvider::HandleCollisionDetection(const RaycastHit& collision)
{
    if (collision.collider == _previousCollider || PassesThrough(collision) || !Strike(collision))
        return;
    _previousCollider = collision.collider;
    // Reports dropped above do not rewind the timer, so a victim in constant contact is struck
    // again once `_staticTimer` seconds have run out.
    _uncollisionTimer = _staticTimer;
}

// Builds the hit from scratch instead of extending the base result. The source's bag must hold a
// `PercentDamageAttribute`, whereas a missing `DamageAttribute` counts as 0.
std::shared_ptr<AttackData> TitanSpearDamageProvider::GetBasicDamageData(Ref<IDamageProvider> source,
                                                                         Ref<IDamageReceiver> target)
{
    const auto hit = Make<AttackData>();
    const IAttributable& stats = *source->Source();
    // A damage of 200 at 15 percent gives a share of 30. The critical roll multiplies that before
    // rounding, skill bonuses come next, and a skill critical doubles the outcome.
    const float share = stats.GetValueOr<CharacteristicsTag, DamageAttribute>(0) *
                        stats.GetAttribute<CharacteristicsTag, PercentDamageAttribute>()->Value() * 0.01f;
    const float damage = WithSkillBonuses(Round(RollCritical(stats, *hit) * share));
    Fill(*hit, RollSkillCritical() ? damage * 2 : damage, source, target);
    // The direction is read at the moment of the strike, and a source without one leaves the hit
    // without one.
    if (const Ref<MoveDirectionAttribute> travel = stats.GetAttribute<VariablesTag, MoveDirectionAttribute>())
        hit->AddAttribute<VariablesTag, MoveDirectionAttribute>(travel->Value());
    return hit;
}

void TitanSpearDamageProvider::OnEnable()
{
    ProjectileDamageProvider::OnEnable();
    _previousCollider = nullptr;
    _uncollisionTimer = 0;
}

void TitanSpearDamageProvider::Update()
{
    _uncollisionTimer -= Time::DeltaTime();
    if (_uncollisionTimer <= 0)
        _previousCollider = nullptr;
}

} // namespace game
