/*
 * Clears the unit's path attribute when the component is disabled; the attribute must exist by
 * then, as it is used without a check.
 */
#include "motion/movement/MovePathHandler.h"

#include "battle/units/Unit.h"
#include "battle/waves/MovementPath.h"
#include "combat/effects/GameplayAttributes.h"

namespace game {

REGISTER_TYPES(MovePathHandler);

void MovePathHandler::Describe(TypeBuilder<MovePathHandler>& type)
{
    type.Field("_unit", &MovePathHandler::_unit);
}

void MovePathHandler::OnDisable()
{
    _unit->GetAttribute<VariablesTag, MovementPathAttribute>()->SetValue(nullptr);
}

} // namespace game
