#include "attributes/conditions/ConstantConditions.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Conditions", VoidCondition);
REGISTER_SAVED_TYPES("Conditions", FalseCondition);

void VoidCondition::Initialize()
{
    Condition::Initialize();
    Satisfy();
}

} // namespace game
