#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "battle/units/UnitsManager.h"
#include "combat/effects/EffectAttributes.h"
#include "frame/data/DataManager.h"
#include "frame/factories/FactoriesManager.h"

namespace game {

class AttackRateAttribute;
class CombatTargetAttribute;
class ICombatTarget;
class Projectile;
class ProjectileContractAttribute;
class ProjectilesFactory;
class SpawnPointAttribute;

namespace Turrets {

/// Base of the firing patterns of turrets, heroes and skills. It answers the order to shoot with one run of `Shoot`,
/// and takes the order back when that is over, so that a unit runs one shot at a time.
class ShootAttributeHandler : public AttributeHandlerOf<EffectsTag, ShootEffectAttribute> {
public:
    void Construct(FactoriesManager& factoriesManager, UnitsManager& unitsManager, DataManager& dataManager);

protected:
    void Awake() override;
    void OnDisable() override;

    /// Everything from the order to taking it back.
    virtual Async<> AnswerOrder();
    /// The pattern, with its final wait. The target that it starts with may go while it waits.
    virtual Async<> Shoot() = 0;

    Ref<ICombatTarget> Target() const;
    /// The target's centre, or the fallback if there is no target any more.
    Vector3 AimPointOr(Vector3 fallback) const;
    /// Gives a unit that has lost its target one frame to find another.
    Async<bool> KeepsTarget();
    Vector3 MuzzlePosition() const;
    /// Seconds from one shot to the next.
    float AttackRate() const;
    /// Projectiles in a shot: 1 for a unit without a magazine.
    int MagazineCapacity() const;

    /// The projectile is turned toward the aim point unless a rotation is given.
    Async<Ref<Projectile>> Launch(Vector3 start, Vector3 aimPoint, std::optional<Quaternion> rotation = {});
    Async<> WaitAttackRate(double since);

    Ref<UnitsManager> _unitsManager;
    Ref<DataManager> _dataManager;

private:
    void HandleAdded() override { AnswerOrder().Forget(); }

    Ref<ProjectilesFactory> _projectilesFactory;
    Ref<ProjectileContractAttribute> _projectileContractAttribute;
    Ref<AttackRateAttribute> _attackRateAttribute;
    Ref<SpawnPointAttribute> _spawnPointAttribute;
    Ref<CombatTargetAttribute> _combatTargetAttribute;
};

} // namespace Turrets

} // namespace game
