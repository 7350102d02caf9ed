/*
 * Binds the asset's attribute map as an ordinary field, where plain bags use a saved one.
 */
#include "attributes/bag/AttributableAsset.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(AttributableAsset);

void AttributableAsset::Describe(TypeBuilder<AttributableAsset>& type)
{
    type.Field<AttributeMapCodec>("_attributes", &AttributableAsset::_attributes);
}

} // namespace game
