/*
 * Registers the stat classes with the type system as saved types. It holds no logic: the classes
 * get their behavior from their bases, and this list makes them known by type.
 */
#include "attributes/values/Characteristics.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

// The list names every class of the header in the same order, which makes a missing entry easy to
// spot when a stat is added. Content refers to a stat by its class name, so renaming a class here
// and in the header also means changing the content that names it.
REGISTER_SAVED_TYPES("Implementations.Characteristics", HealthAttribute, DamageAttribute, CritChanceAttribute,
                     CritMultiplierAttribute, PercentDamageAttribute, AttackRateAttribute, AttackSpeedBonusAttribute,
                     BurstAttackRateAttribute, ShotsPerBurstAttribute, MagazineCapacityAttribute, ReloadTimeAttribute,
                     ConeAngleAttribute, AttackDistanceAttribute, DurationAttribute, RageAttribute, RageStepAttribute,
                     DistanceToTargetAttribute, MovementSpeedAttribute, UnderMovementSpeedAttribute,
                     RotationSpeedAttribute, PierceAmountAttribute, RicochetAmountAttribute, RicochetChanceAttribute,
                     RicochetDistanceAttribute, WillRicochetAttribute, TickDamageAttribute, TickRateAttribute,
                     SlowdownAttribute, SlowdownTimeAttribute, LessDamageAttribute, WaveHeroDamageAttribute,
                     HeroAttackCritAttribute, FirstStrikeAttribute, InstaKillAttribute, SkillDamageAttribute,
                     WaveSkillDamageAttribute, SkillAttackCritAttribute, FinishingStrikeAttribute, SlowChanceAttribute,
                     CowboyGirlSkillBoostAttribute, KatanaBoySkillBoostAttribute, KunaiGirlSkillBoostAttribute,
                     DoubleSkillAttribute, DoubleShotAttribute, RagePlusUpgradeAttribute, SkillPlusUpgradeAttribute,
                     DamageStepPercentAttribute, PriceStepPercentAttribute);

} // namespace game
