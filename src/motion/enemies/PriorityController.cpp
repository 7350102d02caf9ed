/*
 * Periodically measures how far each living enemy has left to walk, stores that distance on the
 * unit, and hands out attack priorities from the nearest to the farthest. The distance comes from
 * the points that PathAhead returns.
 */
#include "motion/enemies/PriorityController.h"

#include "battle/units/Unit.h"
#include "battle/waves/MovementPath.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "motion/enemies/PathAhead.h"

namespace game {
namespace {

constexpr int kTopPriority = 10000;
// Large enough to rank units without a path behind those on one.
constexpr float kDistanceWithoutPath = 2147483648.0f;

} // namespace

REGISTER_TYPES(PriorityController);

void PriorityController::Describe(TypeBuilder<PriorityController>& type)
{
    type.Field("_refreshRate", &PriorityController::_refreshRate);
}

float PriorityController::CalculateDistanceToTarget(const Unit& unit)
{
    if (!unit.GetValueOr<VariablesTag, MovementPathAttribute>())
        return kDistanceWithoutPath;
    float total = 0.0f;
    Vector3 from = unit.GetTransform()->Position();
    for (const Ref<Transform> point : PathAhead(unit)) {
        // From (0, 0, 0) through (3, 5, 0) to (3, 5, 4) the sum is 3 + 4 = 7, as height is left
        // out.
        total += Length(Flat(point->Position() - from));
        from = point->Position();
    }
    return total;
}

void PriorityController::Refresh()
{
    struct Runner {
        Ref<Unit> unit;
        float distance;
    };
    std::vector<Runner> ranking;
    for (const Ref<Unit> unit : LivingEnemies()) {
        ranking.push_back({unit, CalculateDistanceToTarget(*unit)});
        unit->GetAttribute<VariablesTag, DistanceToTargetAttribute>()->SetValue(ranking.back().distance);
    }
    // Stable, so enemies at equal distances keep their order in the list instead of swapping
    // priorities at random.
    std::ranges::stable_sort(ranking, {}, &Runner::distance);

    int priority = kTopPriority;
    // Distances 12, 3 and 7 get priorities 9998, 10000 and 9999.
    for (const Runner& runner : ranking)
        runner.unit->GetValueOr<ParametersTag, AttackerAttribute>()->SetPriority(priority--);
    _lastRefresh = Time::Elapsed();
}

void PriorityController::Update()
{
    if (HasSpawnController() && Time::Elapsed() > _lastRefresh + _refreshRate)
        Refresh();
}

} // namespace game
