/*
 * Registers the mask type and names its padding for content.
 */
#include "engine/ui/Mask.h"

namespace engine {

REGISTER_TYPES(Mask);

void Mask::Describe(TypeBuilder<Mask>& type)
{
    type.Field("_padding", &Mask::_padding);
}

} // namespace engine
