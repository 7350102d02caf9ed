#pragma once

#include "engine/Core.h"

#include <span>

namespace game {

class IAttributable;
class MovementPath;
class MovePositionAttribute;

/// The points that an enemy has yet to reach, starting with the first that lies within `tolerance` of its move
/// position. Empty when it has no path, or heads for no point of it.
std::span<const Ref<Transform>> PathAhead(const IAttributable& enemy, float tolerance = 1e-5f);
/// The same for an enemy's path and move position that are known already; either may be null.
std::span<const Ref<Transform>> PathAhead(const Ref<MovementPath>& path, const MovePositionAttribute* movePosition,
                                          float tolerance);

} // namespace game
