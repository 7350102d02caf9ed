/*
 * Builds a one-way machine on each enable: idle until move points exist, then the path, then the
 * attack. No transition leaves the attack, so only a disable and a new enable start the round
 * again.
 */
#include "motion/enemies/SlimeEnemyController.h"

#include "motion/ai/CombatStates.h"
#include "motion/ai/MovementStates.h"
#include "motion/ai/StateConditions.h"
#include "motion/ai/UnitConditions.h"

namespace game {

REGISTER_TYPES(SlimeEnemyController);

void SlimeEnemyController::Describe(TypeBuilder<SlimeEnemyController>& type)
{
    type.Field("_stopDistance", &SlimeEnemyController::_stopDistance);
}

void SlimeEnemyController::OnEnable()
{
    EnemyController::OnEnable();
    const auto idle = MakeIdleState();
    const auto path = Make<MoveCheckpointsState>(_attributable, _transform, _stopDistance);
    const auto attack = Make<AttackState>(_attributable);

    _stateMachine.AddTransition(idle, path, Make<MovePointsExistCondition>(_attributable));
    // Both must hold: a unit that finishes its path without a target stays in the path state until
    // it has one.
    _stateMachine.AddTransition(
        path, attack, AI::All({Make<TargetExistCondition>(_attributable), Make<StateComplatedCondition>(path)}));
    _stateMachine.ChangeState(idle);
}

} // namespace game
