/*
 * Takes a hit and turns it into lost health or a destroyed object, then raises OnDamageReceived.
 * SimpleDamageReceiver writes the damage really dealt back into the hit, so later readers see that
 * figure; DestroyableDamageReceiver ignores the amount and breaks at any hit. Data that is not an
 * AttackData is dropped without an event.
 */
#include "combat/damage/DamageReceivers.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/UnitAttributes.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "presentation/destroyables/Destroyable.h"

namespace game {

REGISTER_TYPES(SimpleDamageReceiver, DestroyableDamageReceiver);

void SimpleDamageReceiver::Describe(TypeBuilder<SimpleDamageReceiver>& type)
{
    type.Field("_attributable", &SimpleDamageReceiver::_attributable)
        .Method("TestDamage", &SimpleDamageReceiver::TestDamage);
}

void SimpleDamageReceiver::ReceiveDamage(Ref<IData> data)
{
    // The hit is kept in _lastAttackData and LastAttackAttribute after this call, hence the shared
    // pointer.
    const std::shared_ptr<AttackData> hit = Share(Cast<AttackData>(data));
    if (!hit)
        return;
    _lastAttackData = hit;
    // A dead unit loses no more health and keeps the LastAttackAttribute it had, but listeners
    // still hear of the hit.
    if (!_attributable->ContainAttribute<EffectsTag, DeathAttribute>()) {
        ApplyDamage(*hit);
        _attributable->GetOrAddAttribute<VariablesTag, LastAttackAttribute>()->SetValue(hit);
    }
    OnDamageReceived.Raise(hit);
}

void SimpleDamageReceiver::TestDamage()
{
    const auto hit = Make<AttackData>();
    hit->SetDamage(1);
    ReceiveDamage(hit);
}

void SimpleDamageReceiver::OnEnable()
{
    if (!_healthAttribute)
        _healthAttribute = _attributable->GetAttribute<CharacteristicsTag, HealthAttribute>();
}

void SimpleDamageReceiver::ApplyDamage(AttackData& hit)
{
    const bool isImmortal = _attributable->ContainAttribute<EffectsTag, ImmortalEffectAttribute>();
    // Damage is dealt in whole numbers: 7.6 takes 8 health and 0.3 takes none. An immortal unit's
    // hit is rewritten to 0.
    const float dealt = isImmortal ? 0.0f : Round(hit.Damage());
    if (const Ref<DamageAttribute> damage = hit.GetAttribute<DynamicsTag, DamageAttribute>())
        damage->SetValue(dealt);
    if (_healthAttribute && !isImmortal)
        _healthAttribute->DecreaseValue(dealt);
}

void DestroyableDamageReceiver::Describe(TypeBuilder<DestroyableDamageReceiver>& type)
{
    type.Field("_destroyable", &DestroyableDamageReceiver::_destroyable)
        .Field("_objectToDisable", &DestroyableDamageReceiver::_objectToDisable)
        .Field("_forceStrength", &DestroyableDamageReceiver::_forceStrength);
}

void DestroyableDamageReceiver::ReceiveDamage(Ref<IData> data)
{
    const Ref<AttackData> hit = Cast<AttackData>(data);
    if (!hit)
        return;
    // The push direction is worked out from the hit and the object's transform, and _forceStrength
    // sets how hard it flies apart.
    _destroyable->Destroy(PushDirection(hit, *_destroyable->GetTransform()) * _forceStrength);
    if (_objectToDisable)
        _objectToDisable->SetActive(false);
    OnDamageReceived.Raise(hit);
}

void DestroyableDamageReceiver::Awake()
{
    if (!_destroyable)
        _destroyable = GetComponent<Destroyable>();
}

} // namespace game
