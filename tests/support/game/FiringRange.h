#pragma once

#include "motion/projectiles/ProjectilesFactory.h"
#include "support/game/GameTest.h"

namespace game {

class Unit;

/// An empty field under the battle camera, on which the shipped projectiles are fired at standing dummies.
class FiringRange : public ManagersOnlyGame {
public:
    static constexpr Vector3 kMuzzle{0, 0.5f, 0};

    FiringRange();

    Ref<Unit> AddDummy(Vector3 position);
    /// A shooter that deals 10 damage, and whose bag is overridden by the given JSON members.
    Ref<Unit> AddShooter(const std::string& attributes = "");

    /// Returns after the frame of the projectile's first step.
    Ref<Projectile> Fire(const std::string& id, Ref<Unit> shooter, Ref<Unit> target, Vector3 start = kMuzzle);
    void RunUntilAllAreBack();

    Ref<ProjectilesFactory> Factory() const;
    static float DamageTaken(Ref<Unit> dummy);
    static Vector3 CenterOf(Ref<Unit> dummy);
    static bool IsOut(Ref<Projectile> projectile) { return projectile->IsActiveAndEnabled(); }
};

} // namespace game
