/*
 * Registers one attribute class, whose behaviour lies inline in its header.
 */
#include "interface/pointer/InputAxisAttribute.h"

namespace game {

REGISTER_TYPES(InputAxisAttribute);

} // namespace game
