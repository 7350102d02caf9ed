#include "combat/hits/AttackData.h"

#include "attributes/values/Characteristics.h"
#include "combat/damage/IDamageProvider.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"

namespace game {
namespace {

// Dynamics, variables, effects and statuses: room for them all spares growing the bag while a provider fills it.
constexpr std::size_t kTagsOfAHit = 4;

void SetAmount(DamageAttribute& attribute, float damage)
{
    attribute.SetMaxValue(damage);
    attribute.SetValue(damage);
}

} // namespace

AttackData::AttackData()
{
    _attributes.reserve(kTagsOfAHit);
}

float AttackData::Damage() const
{
    return GetValueOr<DynamicsTag, DamageAttribute>(0);
}

void AttackData::SetDamage(float damage)
{
    if (const Ref<DamageAttribute> present = GetAttribute<DynamicsTag, DamageAttribute>()) {
        SetAmount(*present, damage);
        return;
    }
    // Nothing hears of a new one before it is stored, so it is filled first.
    const auto attribute = Make<DamageAttribute>();
    SetAmount(*attribute, damage);
    AddMade(DynamicsTag(), attribute, TypeOf<DamageAttribute>());
}

std::optional<Vector3> AttackData::Origin() const
{
    if (const Ref<DamageSourceAttribute> provider = GetAttribute<DynamicsTag, DamageSourceAttribute>()) {
        const Ref<Component> source = provider->Value() ? Cast<Component>(provider->Value()->Source()) : nullptr;
        return source ? std::optional(source->GetTransform()->Position()) : std::nullopt;
    }
    const Ref<CombatTarget> attacker = GetValueOr<DynamicsTag, AttackerAttribute>();
    return attacker ? std::optional(attacker->Position()) : std::nullopt;
}

Vector3 PushDirection(Ref<AttackData> hit, const Transform& body)
{
    const std::optional<Vector3> origin = hit ? hit->Origin() : std::nullopt;
    return origin ? Normalized(body.Position() - *origin) : -body.Forward();
}

} // namespace game
