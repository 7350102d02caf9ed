#pragma once

#include "attributes/values/ValueAttributes.h"

namespace engine {
class Transform;
}

namespace game {

class AttackData;
class CombatTarget;
class ICombatTarget;
class IDamageProvider;
class IDamageReceiver;

/// Among a unit's parameters, its own body. On a device, projectile or hit, the body of whoever attacks.
class AttackerAttribute : public AbstractValueAttribute<Ref<CombatTarget>> {};

/// The present target of a unit, device or projectile. On a hit, the victim.
class CombatTargetAttribute : public AbstractValueAttribute<Ref<ICombatTarget>> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;
};

class DamageReceiverAttribute : public AbstractValueAttribute<Ref<IDamageReceiver>> {};

/// The provider that made a hit.
class DamageSourceAttribute : public AbstractValueAttribute<Ref<IDamageProvider>> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;
};

class DamageSourceTextAttribute : public AbstractValueAttribute<std::string> {};

/// The last hit that a unit took; its change is how others learn of hits.
class LastAttackAttribute : public AbstractValueAttribute<std::shared_ptr<AttackData>> {};

/// Where projectiles that stick in this unit are attached.
class OnHitParentAttribute : public AbstractValueAttribute<Ref<Transform>> {};

/// Seconds before a unit that lost its target looks for another.
class DelayBeforeFindTargetAttribute : public FloatAttribute {};

/// A dependent skill's chance, from 0 to 1, to fire with its parent's shot.
class ShootChanceAttribute : public FloatAttribute {};
class ShootChanceChangeMultiplierAttribute : public FloatAttribute {};

} // namespace game
