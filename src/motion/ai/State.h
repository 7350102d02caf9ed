#pragma once

#include "engine/Core.h"

namespace game {

class IStateMachine;

/// A state's own report on its job. Only conditions read it.
enum class StateStage { Running, Completed };

/// One thing that a character may be busy with.
class IState : public virtual Object {
public:
    virtual StateStage Stage() const = 0;
    virtual void Enter(IStateMachine& stateMachine) = 0;
    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
    virtual void Exit() = 0;
};

/// A state that is running once entered, and does nothing.
class BaseState : public IState {
public:
    StateStage Stage() const final { return _stage; }
    void Enter(IStateMachine& stateMachine) override;
    void Update() override {}
    void FixedUpdate() override {}
    void Exit() override {}

protected:
    StateStage _stage = StateStage::Running;
    Ref<IStateMachine> _stateMachine;
};

/// Something that is true or false now; it is asked afresh every time.
class IStateCondition : public virtual Object {
public:
    virtual bool Check() const = 0;
};

/// A way from one state to another.
class ITransition : public virtual Object {
public:
    virtual std::shared_ptr<IState> CurrentState() const = 0;
    virtual std::shared_ptr<IState> NextState() const = 0;
    virtual bool CheckCondition() const = 0;
};

/// A way that is open while a condition holds.
class BaseTransition : public ITransition {
public:
    BaseTransition(std::shared_ptr<IState> currentState, std::shared_ptr<IState> nextState,
                   std::shared_ptr<IStateCondition> stateCondition);

    std::shared_ptr<IState> CurrentState() const override { return _currentState; }
    std::shared_ptr<IState> NextState() const override { return _nextState; }
    bool CheckCondition() const override { return _stateCondition->Check(); }

private:
    std::shared_ptr<IState> _nextState;
    std::shared_ptr<IState> _currentState;
    std::shared_ptr<IStateCondition> _stateCondition;
};

} // namespace game
