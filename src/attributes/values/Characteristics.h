/*
 * Gives each stat a class of its own, so that the type says which stat is meant. The bodies are
 * empty, and what a stat holds and how it announces changes come from its base.
 * `OperationInfo::Constant` and `Timed` rely on this: they make an instance of the class just to
 * name their target, so `Timed<MovementSpeedAttribute>` with value 2 and duration 5 aims at
 * movement speed for 5 seconds. `TickDamageAttribute` derives from `DamageAttribute`, so it also
 * passes where that base is accepted.
 */
#pragma once

#include "attributes/values/AbstractValueAttribute.h"
#include "attributes/values/NumberAttributes.h"

namespace game {

/// Health and damage.
class HealthAttribute : public FloatAttribute {};
class DamageAttribute : public FloatAttribute {};
class CritChanceAttribute : public FloatAttribute {};
class CritMultiplierAttribute : public FloatAttribute {};
class PercentDamageAttribute : public FloatAttribute {};

/// Firing and reach.
class AttackRateAttribute : public FloatAttribute {};
class AttackSpeedBonusAttribute : public FloatAttribute {};
class BurstAttackRateAttribute : public FloatAttribute {};
// Counts whole shots, while an operation carries its value as a float.
class ShotsPerBurstAttribute : public IntAttribute {};
class MagazineCapacityAttribute : public IntAttribute {};
class ReloadTimeAttribute : public FloatAttribute {};
class ConeAngleAttribute : public FloatAttribute {};
class AttackDistanceAttribute : public FloatAttribute {};
class DurationAttribute : public FloatAttribute {};
class RageAttribute : public FloatAttribute {};
class RageStepAttribute : public FloatAttribute {};
class DistanceToTargetAttribute : public FloatAttribute {};

/// Movement and turning.
class MovementSpeedAttribute : public FloatAttribute {};
class UnderMovementSpeedAttribute : public FloatAttribute {};
class RotationSpeedAttribute : public FloatAttribute {};

/// Pierce and ricochet.
class PierceAmountAttribute : public IntAttribute {};
class RicochetAmountAttribute : public IntAttribute {};
class RicochetChanceAttribute : public FloatAttribute {};
class RicochetDistanceAttribute : public FloatAttribute {};
// Has no value: being in the bag or not is all it can tell, so it suits `Add` and `Remove` rather
// than arithmetic.
class WillRicochetAttribute : public AbstractAttribute {};

/// Damage over time and slows.
class TickDamageAttribute : public DamageAttribute {};
class TickRateAttribute : public FloatAttribute {};
class SlowdownAttribute : public FloatAttribute {};
class SlowdownTimeAttribute : public FloatAttribute {};

/// Passive bonuses of a run.
class LessDamageAttribute : public FloatAttribute {};
class WaveHeroDamageAttribute : public FloatAttribute {};
class HeroAttackCritAttribute : public FloatAttribute {};
class FirstStrikeAttribute : public FloatAttribute {};
class InstaKillAttribute : public FloatAttribute {};
class SkillDamageAttribute : public FloatAttribute {};
class WaveSkillDamageAttribute : public FloatAttribute {};
class SkillAttackCritAttribute : public FloatAttribute {};
class FinishingStrikeAttribute : public FloatAttribute {};
class SlowChanceAttribute : public FloatAttribute {};
// This and the next two are unrelated types, so an operation aimed at one does not name the
// others.
class CowboyGirlSkillBoostAttribute : public FloatAttribute {};
class KatanaBoySkillBoostAttribute : public FloatAttribute {};
class KunaiGirlSkillBoostAttribute : public FloatAttribute {};
class DoubleSkillAttribute : public FloatAttribute {};
// Uses the default `Updates::Always`, so each write is announced, even one that repeats the
// present value.
class DoubleShotAttribute : public AbstractValueAttribute<float> {};
// Carries no number, like the class after it; only its presence counts.
class RagePlusUpgradeAttribute : public AbstractAttribute {};
class SkillPlusUpgradeAttribute : public AbstractAttribute {};

/// How a deck card's damage and price grow with each upgrade.
class DamageStepPercentAttribute : public FloatAttribute {};
class PriceStepPercentAttribute : public FloatAttribute {};

} // namespace game
