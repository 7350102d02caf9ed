/*
 * Gives states their common start and binds two states and a condition into a transition.
 */
#include "motion/ai/State.h"

#include "motion/ai/StateMachine.h"

namespace game {

void BaseState::Enter(IStateMachine& stateMachine)
{
    // Overrides of Enter should call this first: without the reset, a state entered again could
    // still report Completed from its last run.
    _stateMachine = &stateMachine;
    _stage = StateStage::Running;
}

// Both states have the same type, so swapping them compiles. The parameters take the current one
// first, the fields the next one.
BaseTransition::BaseTransition(std::shared_ptr<IState> currentState, std::shared_ptr<IState> nextState,
                               std::shared_ptr<IStateCondition> stateCondition)
    : _nextState(std::move(nextState)),
      _currentState(std::move(currentState)),
      _stateCondition(std::move(stateCondition))
{}

} // namespace game
