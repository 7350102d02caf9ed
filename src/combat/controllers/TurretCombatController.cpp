/*
 * Each frame, checks the unit's current target and adds ShootEffectAttribute when the unit is
 * free, near enough and facing it. The target attribute is fetched one frame after waking, and
 * until then ProcessCombat does nothing. Aiming and choosing the target are left to others.
 */
#include "combat/controllers/TurretCombatController.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/shooting/Firing.h"
#include "combat/targets/CombatTarget.h"

namespace game {

REGISTER_TYPES(TurretCombatController);

void TurretCombatController::Describe(TypeBuilder<TurretCombatController>& type)
{
    type.Field("_turret", &TurretCombatController::_turret)
        .Field("_lookTransform", &TurretCombatController::_lookTransform)
        .Field("_minDot", &TurretCombatController::_minDot);
}

Async<> TurretCombatController::SetUp()
{
    co_await NextFrame();
    _combatTargetAttribute = _turret->GetAttribute<VariablesTag, CombatTargetAttribute>();
}

void TurretCombatController::ProcessCombat()
{
    const Ref<ICombatTarget> target = _combatTargetAttribute ? _combatTargetAttribute->Value() : nullptr;
    if (!target)
        return;

    RefreshIfRequired(*_turret);
    if (!IsBusy(*_turret) && IsInReach(*target) && IsTurretFacingTarget(*target))
        _turret->AddAttribute<EffectsTag, ShootEffectAttribute>();
}

bool TurretCombatController::IsInReach(const ICombatTarget& target) const
{
    // Distance is measured to the target's edge: at 10 units from a target of radius 1 the gap is
    // 9, so an attack distance of 9 is enough.
    const float gap = Distance(target.Position(), _turret->GetTransform()->Position()) - target.Radius();
    return gap <= _turret->GetValueOr<CharacteristicsTag, AttackDistanceAttribute>();
}

bool TurretCombatController::IsTurretFacingTarget(const ICombatTarget& target) const
{
    // Both vectors are flattened and then normalized, so their dot product is the cosine of the
    // angle between them. With _minDot at 0.5 the turret fires below 60 degrees off the target,
    // but not at exactly 60.
    const Vector3 facing = Normalized(Flat(_lookTransform->Forward()));
    const Vector3 toTarget = Normalized(Flat(target.CenterPosition() - _lookTransform->Position()));
    return Dot(facing, toTarget) > _minDot;
}

} // namespace game
