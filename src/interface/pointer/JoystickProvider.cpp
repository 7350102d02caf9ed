/*
 * Registers the joystick provider, whose behaviour comes from the DataProvider template.
 */
#include "interface/pointer/JoystickProvider.h"

namespace game {

REGISTER_TYPES(JoystickProvider);

} // namespace game
