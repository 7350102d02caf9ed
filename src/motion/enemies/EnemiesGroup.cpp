/*
 * While enabled, listens to the combat targets of its members and hands a newly found one to those
 * without. The member list is gathered afresh for each pass, so destroyed units drop out.
 */
#include "motion/enemies/EnemiesGroup.h"

#include "battle/units/Unit.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"

namespace game {

REGISTER_TYPES(EnemiesGroup);

void EnemiesGroup::Describe(TypeBuilder<EnemiesGroup>& type)
{
    type.Field("_units", &EnemiesGroup::_units);
}

void EnemiesGroup::OnEnable()
{
    for (const Ref<CombatTargetAttribute> attribute : Targets())
        attribute->OnValueChanged.Subscribe(this, &EnemiesGroup::ShareTarget);
}

void EnemiesGroup::OnDisable()
{
    for (const Ref<CombatTargetAttribute> attribute : Targets())
        attribute->OnValueChanged.UnsubscribeAll(this);
}

void EnemiesGroup::ShareTarget(Ref<ICombatTarget> target)
{
    // A member that loses its target must not spread the loss.
    if (!target)
        return;
    for (const Ref<CombatTargetAttribute> attribute : Targets()) {
        // Filling only the empty ones keeps targets already chosen, and ends the chain when a
        // filled member reports its own change here.
        if (!attribute->Value())
            attribute->SetValue(target);
    }
}

std::vector<Ref<CombatTargetAttribute>> EnemiesGroup::Targets() const
{
    std::vector<Ref<CombatTargetAttribute>> targets;
    for (const Ref<Unit> unit : _units) {
        if (unit)
            targets.push_back(unit->GetAttribute<VariablesTag, CombatTargetAttribute>());
    }
    return targets;
}

} // namespace game
