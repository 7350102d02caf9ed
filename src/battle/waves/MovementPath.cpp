/*
 * Binds the path's id and its points to the names they are loaded under.
 */
#include "battle/waves/MovementPath.h"

namespace game {

REGISTER_TYPES(MovementPath);

void MovementPath::Describe(TypeBuilder<MovementPath>& type)
{
    type.Field("_pathId", &MovementPath::_pathId).Field("_pathPoints", &MovementPath::_pathPoints);
}

} // namespace game
