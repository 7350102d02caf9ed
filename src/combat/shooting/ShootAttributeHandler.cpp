/*
 * Carries one shooting order from its arrival to its removal, and gives the firing patterns what
 * they share: aiming, launching and waiting out the attack rate. HandleAdded starts AnswerOrder,
 * which runs the derived class's Shoot if there is a target and then removes the order, whether or
 * not the shot came off. Construct and Awake must both have run by then, since the helpers
 * dereference what those two look up.
 */
#include "combat/shooting/ShootAttributeHandler.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/UnitAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/shooting/Firing.h"
#include "combat/targets/CombatTarget.h"
#include "motion/projectiles/Projectile.h"
#include "motion/projectiles/ProjectilesFactory.h"

namespace game::Turrets {

REGISTER_TYPES(ShootAttributeHandler);

void ShootAttributeHandler::Construct(FactoriesManager& factoriesManager, UnitsManager& unitsManager,
                                      DataManager& dataManager)
{
    _projectilesFactory = factoriesManager.GetFactory<ProjectilesFactory>();
    _unitsManager = &unitsManager;
    _dataManager = &dataManager;

    const Ref<UnitData> unitData = unitsManager.GetUnitData(_attributable->GetValueOr<ParametersTag, UnitAttribute>());
    _projectileContractAttribute = unitData->GetAttribute<StaticsTag, ProjectileContractAttribute>();
}

void ShootAttributeHandler::Awake()
{
    // Holds the attributes rather than their values, so a new attack rate, muzzle or target counts
    // from the next read.
    _attackRateAttribute = _attributable->GetAttribute<CharacteristicsTag, AttackRateAttribute>();
    _spawnPointAttribute = _attributable->GetAttribute<ParametersTag, SpawnPointAttribute>();
    _combatTargetAttribute = _attributable->GetAttribute<VariablesTag, CombatTargetAttribute>();
}

void ShootAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // An order cut off by disabling is taken back here, as AnswerOrder may not get to its own
    // removal.
    if (_attributable)
        RemoveWatched();
}

Async<> ShootAttributeHandler::AnswerOrder()
{
    // A failed shot still costs one attack rate, counted from now; otherwise a pattern that fails
    // at once could be ordered again straight away. Without a target the order goes back
    // immediately.
    if (Target() && !co_await Succeeds(Shoot()))
        co_await WaitAttackRate(Time::Elapsed());
    RemoveWatched();
}

Ref<ICombatTarget> ShootAttributeHandler::Target() const
{
    return _combatTargetAttribute->Value();
}

Vector3 ShootAttributeHandler::AimPointOr(Vector3 fallback) const
{
    const Ref<ICombatTarget> target = Target();
    return target ? target->CenterPosition() : fallback;
}

Async<bool> ShootAttributeHandler::KeepsTarget()
{
    // A unit that still has a target goes on without losing a frame.
    if (!Target())
        co_await NextFrame();
    co_return Target() != nullptr;
}

Vector3 ShootAttributeHandler::MuzzlePosition() const
{
    return _spawnPointAttribute->Value()->Position();
}

float ShootAttributeHandler::AttackRate() const
{
    return _attackRateAttribute->Value();
}

int ShootAttributeHandler::MagazineCapacity() const
{
    return _attributable->GetValueOr<CharacteristicsTag, MagazineCapacityAttribute>(1);
}

Async<Ref<Projectile>> ShootAttributeHandler::Launch(Vector3 start, Vector3 aimPoint,
                                                     std::optional<Quaternion> rotation)
{
    return _projectilesFactory->SpawnProjectile(_projectileContractAttribute->Value(), _attributable, start, aimPoint,
                                                rotation.value_or(LookRotation(aimPoint - start)));
}

Async<> ShootAttributeHandler::WaitAttackRate(double since)
{
    return WaitOut(_attackRateAttribute, since);
}

} // namespace game::Turrets
