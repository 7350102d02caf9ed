#pragma once

#include "engine/Core.h"

#include <span>

namespace game {

class IAttributable;

/// The points that an enemy has yet to reach, starting with the first that lies within `tolerance` of its move
/// position. Empty when it has no path, or heads for no point of it.
std::span<const Ref<Transform>> PathAhead(const IAttributable& enemy, float tolerance = 1e-5f);

} // namespace game
