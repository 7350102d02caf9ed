#pragma once

#include <string>

namespace engine {

/// Opens a window and plays from the first scene until the player or the system quits. Returns the exit code: when
/// the game cannot start, it says why in one line and returns a failure.
int RunInWindow(const std::string& gameName, const std::string& firstScene);

} // namespace engine
