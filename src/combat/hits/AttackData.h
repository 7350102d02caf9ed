#pragma once

#include "attributes/bag/Attributable.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace game {

/// One hit: its damage, attacker, direction, statuses and markers. A provider fills it and a receiver applies it.
class AttackData : public AttributableContainer {
public:
    AttackData();

    /// 0 for a hit that carries none.
    float Damage() const;
    /// Sets the maximum too, which keeps the amount from before any later scaling and rounding.
    void SetDamage(float damage);

    /// Where the projectile or weapon stands or, for a hit that names none, the attacker.
    std::optional<Vector3> Origin() const;
};

/// The way a hit pushes a body: away from its origin, or else backwards. The hit may be null.
Vector3 PushDirection(Ref<AttackData> hit, const Transform& body);

} // namespace game
