/*
 * Registers the pooled scene bag and reads its attributes through the same codec as the other
 * bags.
 */
#include "attributes/bag/AttributableSceneInstance.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(AttributableSceneInstance);

void AttributableSceneInstance::Describe(TypeBuilder<AttributableSceneInstance>& type)
{
    type.Field<AttributeMapCodec>("_attributes", &AttributableSceneInstance::_attributes);
}

} // namespace game
