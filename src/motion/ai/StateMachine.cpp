/*
 * Steps a character through its states. LogicUpdate runs the active state, then asks that state's
 * transitions in the order they were added, and ChangeState carries out the first open one.
 * Transitions are filed by the address of the state they leave, so only those of the active state
 * are asked.
 */
#include "motion/ai/StateMachine.h"

namespace game {

void StateMachine::ChangeState(std::shared_ptr<IState> state)
{
    // The local copy keeps the old state alive until its exit event is over. Handlers of that
    // event still see it as the active state.
    if (const std::shared_ptr<IState> left = _activeState) {
        left->Exit();
        OnStateExit.Raise(*left);
    }
    _activeState = state;
    // The new state is already active when its Enter runs. It must not be null; Reset is the way
    // to have no state.
    state->Enter(*this);
    OnStateEnter.Raise(*state);
}

void StateMachine::AddTransition(std::shared_ptr<ITransition> transition)
{
    // A transition with a null current state is filed under null, and so is asked while no state
    // is active.
    _transitions[transition->CurrentState().get()].push_back(transition);
}

void StateMachine::AddTransition(std::shared_ptr<IState> from, std::shared_ptr<IState> to,
                                 std::shared_ptr<IStateCondition> when)
{
    AddTransition(Make<BaseTransition>(std::move(from), std::move(to), std::move(when)));
}

void StateMachine::LogicUpdate()
{
    // Runs before the transitions are asked, so their conditions see the stage that this very
    // update has set.
    if (_activeState)
        _activeState->Update();
    if (std::shared_ptr<IState> next = FindNextState())
        ChangeState(std::move(next));
    else
        RefreshDiagnostics();
}

void StateMachine::FixedUpdate()
{
    if (_activeState)
        _activeState->FixedUpdate();
}

void StateMachine::Reset()
{
    if (_activeState)
        _activeState->Exit();
    _activeState = nullptr;
    _transitions.clear();
}

std::shared_ptr<IData> StateMachine::FindData(std::string_view key) const
{
    // The map's transparent comparison takes the string_view as it is, with no temporary string.
    const auto found = _data.find(key);
    return found == _data.end() ? nullptr : found->second;
}

std::shared_ptr<IState> StateMachine::FindNextState() const
{
    const auto ways = _transitions.find(_activeState.get());
    if (ways == _transitions.end())
        return nullptr;
    const auto open = std::ranges::find_if(ways->second, &ITransition::CheckCondition);
    // An open transition that leads to null counts as no change, and it also hides the ones added
    // after it.
    return open == ways->second.end() ? nullptr : (*open)->NextState();
}

void StateMachine::RefreshDiagnostics()
{
    if (!_activeState) {
        _activeStateName = _activeStateStage = kNone;
        return;
    }
    _activeStateName = _activeState->GetType().Name();
    _activeStateStage = _activeState->Stage() == StateStage::Running ? "Running" : "Completed";
}

} // namespace game
