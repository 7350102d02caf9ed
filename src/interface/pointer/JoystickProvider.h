#pragma once

#include "frame/data/DataProvider.h"
#include "interface/pointer/Joystick.h"

namespace game {

/// Publishes the joystick for whoever it steers.
class JoystickProvider : public DataProvider<Joystick> {};

} // namespace game
