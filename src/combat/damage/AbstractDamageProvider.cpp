/*
 * Builds an AttackData from the source's characteristics and hands it to a receiver.
 * GetBasicDamageData rolls the source's critical, applies either the hero or the skill bonuses,
 * then has Fill attach the damage, attacker, victim and statuses; Deliver adds the hit point,
 * passes the hit on and raises OnDamageProvided. Bonuses come from the PassivesSkillsController
 * fetched in OnEnable, and without one they leave the damage as it is. LightningDamageProvider
 * takes the same path but scales the finished hit by its hop before delivery.
 */
#include "combat/damage/AbstractDamageProvider.h"

#include "attributes/values/Characteristics.h"
#include "battle/passives/PassivesSkillsController.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "frame/Constants.h"

namespace game {

namespace {

using Passives = Ref<PassivesSkillsController>;

constexpr float kPercent = 0.01f;
constexpr float kPassiveCritMultiplier = 2;

template <class Bonus>
float PercentOf(Passives passives)
{
    return passives ? passives->GetMultiplier<Bonus>() : 0.0f;
}

template <class Bonus>
float FactorOf(Passives passives)
{
    // Bonuses are stored as percentages: 25 gives a factor of 1.25, and a missing controller gives
    // 0 percent and so a factor of 1.
    return PercentOf<Bonus>(passives) * kPercent + 1;
}

template <class Chance>
bool Roll(Passives passives)
{
    return passives && passives->IsChanceBonus<Chance>();
}

// This doubling comes on top of the source's own critical: if RollCritical gave a factor of 3, the
// hit ends up at 6 times its base damage.
float MakeCritical(AttackData& hit, float damage)
{
    hit.AddAttribute<VariablesTag, CriticalEffectAttribute>();
    return damage * kPassiveCritMultiplier;
}

// Keeps bosses and mini-bosses out of the first strike bonus and the instant kill. A null victim
// also fails, which lets callers dereference it after this test.
bool IsOrdinaryUnit(Ref<IAttributable> victim)
{
    return victim && !victim->ContainAttribute<EffectsTag, BossEffectAttribute>() &&
           !victim->ContainAttribute<EffectsTag, MiniBossEffectAttribute>();
}

bool IsUnhurt(const IAttributable& victim)
{
    const Ref<HealthAttribute> health = victim.GetAttribute<CharacteristicsTag, HealthAttribute>();
    // A victim without a health attribute does not count as unhurt, so it never earns the first
    // strike bonus.
    return health && health->Value() == health->MaxValue();
}

} // namespace

REGISTER_TYPES(AbstractDamageProvider, SimpleDamageProvider, LightningDamageProvider);

void AbstractDamageProvider::Describe(TypeBuilder<AbstractDamageProvider>& type)
{
    type.Field("_attributable", &AbstractDamageProvider::_attributable)
        .Field("_isHeroAutoAttack", &AbstractDamageProvider::_isHeroAutoAttack)
        .Field("_isSkillAttack", &AbstractDamageProvider::_isSkillAttack)
        .Field("_parentUnitId", &AbstractDamageProvider::_parentUnitId)
        .Field("_isRageAttack", &AbstractDamageProvider::_isRageAttack)
        .Field("_debugDamage", &AbstractDamageProvider::_debugDamage);
}

void AbstractDamageProvider::ProvideDamage(Ref<IDamageReceiver> receiver, std::optional<Vector3> hitPoint)
{
    Deliver(GetBasicDamageData(this, receiver), receiver, hitPoint);
}

std::shared_ptr<AttackData> AbstractDamageProvider::GetBasicDamageData(Ref<IDamageProvider> source,
                                                                       Ref<IDamageReceiver> target)
{
    const auto hit = Make<AttackData>();
    const IAttributable& stats = *source->Source();
    float damage = RollCritical(stats, *hit) * stats.GetValueOr<CharacteristicsTag, DamageAttribute>(0);

    // The two sets of bonuses exclude each other: a provider flagged as a rage attack and a skill
    // attack gets only the hero's.
    if (_isHeroAutoAttack || _isRageAttack) {
        damage = ApplyHeroPassives(damage, *hit, target ? target->Target() : nullptr);
    } else if (_isSkillAttack) {
        damage = WithSkillBonuses(damage);
        if (RollSkillCritical())
            damage = MakeCritical(*hit, damage);
    }
    if (_isRageAttack)
        hit->AddAttribute<EffectsTag, RageDamageEffectAttribute>();

    // Fill must run before KnockDirection, which falls back on the CombatTargetAttribute that Fill
    // puts into the hit.
    Fill(*hit, damage, source, target);
    hit->AddAttribute<VariablesTag, MoveDirectionAttribute>(KnockDirection(*hit));
    if (_attributable->ContainAttribute<EffectsTag, AxeEffectAttribute>())
        hit->AddAttribute<EffectsTag, AxeEffectAttribute>();

    if (_debugDamage) {
        const Ref<Component> component = Cast<Component>(source->Source());
        Log::Info("{} {}", component ? component->ObjectName() : stats.GetType().Name(), damage);
    }
    return hit;
}

float AbstractDamageProvider::GetBoostPercent(std::string_view parentUnitId) const
{
    if (parentUnitId == Constants::KatanaBoy)
        return PercentOf<KatanaBoySkillBoostAttribute>(_passivesSkillsController);
    if (parentUnitId == Constants::KunaiGirl)
        return PercentOf<KunaiGirlSkillBoostAttribute>(_passivesSkillsController);
    if (parentUnitId == Constants::CowboyGirl)
        return PercentOf<CowboyGirlSkillBoostAttribute>(_passivesSkillsController);
    return 0;
}

void AbstractDamageProvider::OnEnable()
{
    // Subclasses that override OnEnable have to call this one, or their hits go without passive
    // bonuses.
    _passivesSkillsController = _dataManager->GetData<PassivesSkillsController>(PassivesSkillsController::kDataKey);
}

void AbstractDamageProvider::Deliver(Ref<AttackData> hit, Ref<IDamageReceiver> receiver,
                                     std::optional<Vector3> hitPoint)
{
    // The point goes in before the receiver sees the hit. The event comes after, so its listeners
    // read the hit as the receiver left it; SimpleDamageReceiver, for one, replaces the damage
    // with what it really dealt.
    if (hitPoint)
        hit->AddAttribute<VariablesTag, HitPointAttribute>(*hitPoint);
    receiver->ReceiveDamage(hit);
    InvokeOnDamageProvided(hit);
}

float AbstractDamageProvider::RollCritical(const IAttributable& source, AttackData& hit)
{
    // A chance of 0.25 succeeds on rolls below 0.25. Equality counts as a miss, so a chance of 0
    // fails even on a roll of 0.
    if (source.GetValueOr<CharacteristicsTag, CritChanceAttribute>(0) <= Random::Value())
        return 1;
    hit.AddAttribute<VariablesTag, CriticalEffectAttribute>();
    return source.GetValueOr<CharacteristicsTag, CritMultiplierAttribute>(1);
}

float AbstractDamageProvider::WithSkillBonuses(float damage) const
{
    // The three bonuses multiply rather than add up: 50 and 20 percent with no hero boost give 1.5
    // * 1.2 = 1.8, not 1.7.
    return damage * FactorOf<SkillDamageAttribute>(_passivesSkillsController) *
           FactorOf<WaveSkillDamageAttribute>(_passivesSkillsController) *
           (GetBoostPercent(_parentUnitId) * kPercent + 1);
}

bool AbstractDamageProvider::RollSkillCritical() const
{
    return Roll<SkillAttackCritAttribute>(_passivesSkillsController);
}

void AbstractDamageProvider::Fill(AttackData& hit, float damage, Ref<IDamageProvider> source,
                                  Ref<IDamageReceiver> target)
{
    const IAttributable& stats = *source->Source();
    hit.SetDamage(damage);

    // Either way the hit carries an AttackerAttribute under DynamicsTag, so readers find one even
    // when the source names no attacker.
    if (const Ref<AttackerAttribute> attacker = stats.GetAttribute<VariablesTag, AttackerAttribute>())
        hit.AddAttribute(DynamicsTag(), attacker);
    else
        hit.AddAttribute<DynamicsTag, AttackerAttribute>();
    hit.AddAttribute<DynamicsTag, DamageSourceAttribute>(source);

    if (const Ref<IAttributable> victim = target ? target->Target() : nullptr) {
        if (const Ref<AttackerAttribute> body = victim->GetAttribute<ParametersTag, AttackerAttribute>())
            hit.AddAttribute<DynamicsTag, CombatTargetAttribute>(body->Value());
    }
    if (const AttributeGroup* statuses = stats.Attributes().TryGet(Tag(StatusesTag())))
        hit.AddAttributes(StatusesTag(), *statuses);
}

void AbstractDamageProvider::ScaleDamage(AttackData& hit, float factor)
{
    // Works only on a hit whose damage is already set, as it is after Fill.
    hit.GetAttribute<DynamicsTag, DamageAttribute>()->SetValue(hit.Damage() * factor);
}

float AbstractDamageProvider::ApplyHeroPassives(float damage, AttackData& hit, Ref<IAttributable> victim)
{
    const Passives passives = _passivesSkillsController;
    if (!passives)
        return damage;

    // With 10 percent less damage and a wave bonus of 20 percent, 100 becomes 100 * 0.9 * 1.2 =
    // 108.
    damage = damage * (1 - PercentOf<LessDamageAttribute>(passives) * kPercent) *
             FactorOf<WaveHeroDamageAttribute>(passives);
    if (Roll<HeroAttackCritAttribute>(passives))
        damage = MakeCritical(hit, damage);
    if (victim)
        passives->TryFinishingStrike(*victim);
    passives->TrySlowdown(hit);
    // The hit has not been delivered yet, so full health here means that the victim was unhurt
    // before this strike.
    if (IsOrdinaryUnit(victim) && IsUnhurt(*victim))
        damage *= FactorOf<FirstStrikeAttribute>(passives);
    if (_isRageAttack)
        damage *= FactorOf<RageAttribute>(passives);

    if (_isHeroAutoAttack) {
        damage *= passives->GetValueOr<EffectsTag, DoubleShotAttribute>(1);
        // The victim is marked dead while the hit is still being built. A SimpleDamageReceiver
        // whose unit has DeathAttribute takes no health for the hit but still raises its event.
        if (Roll<InstaKillAttribute>(passives) && IsOrdinaryUnit(victim)) {
            hit.AddAttribute<VariablesTag, InstaKillAttribute>();
            victim->AddAttribute<EffectsTag, DeathAttribute>();
        }
    }
    return damage;
}

Vector3 AbstractDamageProvider::KnockDirection(const AttackData& hit) const
{
    // The projectile's own travel direction wins. Otherwise the push points from this provider to
    // the victim's centre and is not normalized: from the origin to a centre at (3, 1, 0) it is
    // (3, 1, 0). With neither, it is zero.
    const Vector3 travel = _attributable->GetValueOr<VariablesTag, MoveDirectionAttribute>(kZero);
    if (!IsZero(travel))
        return travel;
    const Ref<ICombatTarget> victim = hit.GetValueOr<DynamicsTag, CombatTargetAttribute>();
    return victim ? victim->CenterPosition() - GetTransform()->Position() : kZero;
}

void LightningDamageProvider::Describe(TypeBuilder<LightningDamageProvider>& type)
{
    type.Field("_hitDamageMultiplier", &LightningDamageProvider::_hitDamageMultiplier);
}

void LightningDamageProvider::ProvideDamage(Ref<IDamageReceiver> receiver, int hop, std::optional<Vector3> hitPoint)
{
    // The lookup must come before GetBasicDamageData, because building a hit can already kill the
    // victim; an unknown hop has to leave without any effect.
    const float* multiplier = _hitDamageMultiplier.TryGet(hop);
    if (!multiplier) {
        Log::Error("{} has no damage multiplier for hop {}", ObjectName(), hop);
        return;
    }
    const std::shared_ptr<AttackData> hit = GetBasicDamageData(this, receiver);
    ScaleDamage(*hit, *multiplier);
    Deliver(hit, receiver, hitPoint);
}

} // namespace game
