#pragma once

#include <string>

namespace engine {

/// Opens a window and plays from the first scene until the player or the system quits. Returns the exit code: when
/// the game cannot start or go on, it says why in one line and returns a failure. The line is also shown in a box,
/// where a display can be opened, unless memory ran out.
int RunInWindow(const std::string& gameName, const std::string& firstScene);

} // namespace engine
