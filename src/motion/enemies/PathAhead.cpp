#include "motion/enemies/PathAhead.h"

#include "attributes/bag/IAttributable.h"
#include "battle/waves/MovementPath.h"
#include "combat/effects/GameplayAttributes.h"

namespace game {

std::span<const Ref<Transform>> PathAhead(const IAttributable& enemy, float tolerance)
{
    const Ref<MovementPath> path = enemy.GetValueOr<VariablesTag, MovementPathAttribute>();
    const Ref<MovePositionAttribute> movePosition = enemy.GetAttribute<VariablesTag, MovePositionAttribute>();
    if (!path || !movePosition)
        return {};
    const auto isGoal = [&](Ref<Transform> point) {
        return Distance(point->Position(), movePosition->Value()) < tolerance;
    };
    return {std::ranges::find_if(path->PathPoints(), isGoal), path->PathPoints().end()};
}

} // namespace game
