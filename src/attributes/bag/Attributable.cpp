/*
 * Registers the plain bags as saved types and binds their attribute map, whose codec refuses null
 * attributes when reading.
 */
#include "attributes/bag/Attributable.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Fundamentals", IAttribute, Attributable, AttributableContainer);

void Attributable::Describe(TypeBuilder<Attributable>& type)
{
    type.Saved<AttributeMapCodec>("_attributes", &Attributable::_attributes);
}

} // namespace game
