/*
 * Registers AttackData and the attributes for targets, hits and shooting; the header only
 * forward-declares the classes they refer to, hence the includes.
 */
#include "combat/hits/CombatAttributes.h"

#include "combat/damage/IDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/targets/CombatTarget.h"

namespace game {

REGISTER_TYPES(AttackData, AttackerAttribute, CombatTargetAttribute, DamageReceiverAttribute, DamageSourceAttribute,
               DamageSourceTextAttribute, LastAttackAttribute, OnHitParentAttribute, DelayBeforeFindTargetAttribute,
               ShootChanceAttribute, ShootChanceChangeMultiplierAttribute);

} // namespace game
