#pragma once

#include <string>

namespace game {

/// A random identifier as 8-4-4-4-12 lowercase hexadecimal digits. It leaves the game's random stream alone.
std::string NewGuid();

} // namespace game
