#include "attributes/bag/AttributableComponent.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(AttributableComponent);

void AttributableComponent::Describe(TypeBuilder<AttributableComponent>& type)
{
    // The inherited map is protected, so its member pointer has to be named through this class.
    type.Field<AttributeMapCodec>("_attributes", &AttributableComponent::_attributes);
}

} // namespace game
