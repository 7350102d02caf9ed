#pragma once

#include "engine/math/Vector.h"

namespace game {

class IAttributable;
class Projectile;

/// Writes into a projectile what its mover and its damage provider read. The steps chain.
class ProjectilesBuilder {
public:
    /// The target and the statuses of the shooter or, for a device, of the unit that holds it.
    static Projectile& SetupCombatValues(Projectile& projectile, IAttributable& deviceAttributable);
    /// The shooter's value of every attribute that the projectile has too.
    static Projectile& SetupCharacteristicsValues(Projectile& projectile, const IAttributable& deviceAttributable);
    /// The course, and the shooter's speed and travel time.
    static Projectile& SetupMovementValues(Projectile& projectile, const IAttributable& deviceAttributable,
                                           engine::Vector3 targetPosition);
    static Projectile& SetupMovementValues(Projectile& projectile, engine::Vector3 targetPosition);
    /// Everything that the parent holds, except its effect markers.
    static Projectile& SetupCharacteristics(Projectile& projectile, const Projectile& parentProjectile);

    /// Sets the course. A target behind the projectile, as its attacker sees it, is aimed at from the attacker.
    static Projectile& Aim(Projectile& projectile, engine::Vector3 targetPosition);
};

} // namespace game
