/*
 * Finds the path point that an enemy is heading for and returns a view from there to the end: for
 * points A, B, C and a move position at B, that is B, C. The view owns nothing, so it must not
 * outlive the path's points.
 */
#include "motion/enemies/PathAhead.h"

#include "attributes/bag/IAttributable.h"
#include "battle/waves/MovementPath.h"
#include "combat/effects/GameplayAttributes.h"

namespace game {

std::span<const Ref<Transform>> PathAhead(const IAttributable& enemy, float tolerance)
{
    return PathAhead(enemy.GetValueOr<VariablesTag, MovementPathAttribute>(),
                     enemy.GetAttribute<VariablesTag, MovePositionAttribute>().Get(), tolerance);
}

std::span<const Ref<Transform>> PathAhead(const Ref<MovementPath>& path, const MovePositionAttribute* movePosition,
                                          float tolerance)
{
    if (!path || !movePosition)
        return {};
    const auto isGoal = [&](Ref<Transform> point) {
        // Strictly less, so a tolerance of 0 matches no point.
        return Distance(point->Position(), movePosition->Value()) < tolerance;
    };
    return {std::ranges::find_if(path->PathPoints(), isGoal), path->PathPoints().end()};
}

} // namespace game
