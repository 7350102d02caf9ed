/*
 * Switches on the game object of each skill in the parent unit's list whenever this component is
 * enabled, passing over null entries.
 */
#include "battle/field/SkillsActivator.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"

namespace game {

REGISTER_TYPES(SkillsActivator);

void SkillsActivator::Describe(TypeBuilder<SkillsActivator>& type)
{
    type.Field("_parentUnit", &SkillsActivator::_parentUnit);
}

void SkillsActivator::OnEnable()
{
    for (const Ref<Unit>& skill : _parentUnit->GetValueOr<VariablesTag, SkillsListAttribute>()) {
        if (skill)
            skill->GetGameObject()->SetActive(true);
    }
}

} // namespace game
