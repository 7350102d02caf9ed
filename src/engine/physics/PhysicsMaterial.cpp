/*
 * Registers the surface material as a type and names its friction and bounciness as fields.
 */
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

REGISTER_TYPES(PhysicsMaterial);

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type)
{
    type.Field("_friction", &PhysicsMaterial::_friction).Field("_bounciness", &PhysicsMaterial::_bounciness);
}

} // namespace engine
