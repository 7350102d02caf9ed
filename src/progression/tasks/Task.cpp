/*
 * Restores one task of a board, copies it for play and turns the signals of its conditions into
 * events of its own. A copy begins without a container or a link to the task before it, so the
 * board links and injects it before calling `Initialize`. From then on the completion condition
 * drives `OnSatisfied` and, for goals that count, `OnProgressChanged`.
 */
#include "progression/tasks/Task.h"

#include "attributes/conditions/ValueCondition.h"
#include "economy/rewards/Rewards.h"
#include "engine/inject/Container.h"
#include "interface/behaviours/IBehaviour.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.DailyTasks", Task);

void Task::Describe(TypeBuilder<Task>& type)
{
    type.Saved("_taskText", &Task::_taskText)
        .Saved("_isGuaranteed", &Task::_isGuaranteed)
        .Saved("_isDependentOnPrevious", &Task::_isDependentOnPrevious)
        .Saved("_appearanceCondition", &Task::_appearanceCondition)
        .Saved("_completeCondition", &Task::_completeCondition)
        .Saved("_goToBehaviour", &Task::_goToBehaviour)
        .Saved("_reward", &Task::_reward)
        .Saved("_isClaimed", &Task::_isClaimed);
}

// The conditions hold progress, so each copy gets its own; otherwise play would change the
// asset's. The completion condition is copied without a null test: `TasksConfig` runs
// `CheckComplete` before it copies its tasks. Event subscribers are not carried over.
Task::Task(const Task& other)
    : Object(other),
      IData(other),
      _taskText(other._taskText),
      _isGuaranteed(other._isGuaranteed),
      _isDependentOnPrevious(other._isDependentOnPrevious),
      _appearanceCondition(other._appearanceCondition ? other._appearanceCondition->CopyInstance() : nullptr),
      _completeCondition(Ref(other._completeCondition)->CopyInstance()),
      _goToBehaviour(other._goToBehaviour),
      _reward(other._reward),
      _isClaimed(other._isClaimed)
{}

void Task::Construct(Container& container)
{
    _container = &container;
}

Async<> Task::Initialize()
{
    // The call may come before injection; the rest needs the container, so it waits for it.
    if (!_container)
        co_await WaitUntil([this] { return _container != nullptr; });

    if (_goToBehaviour) {
        _container->Inject(_goToBehaviour);
        _goToBehaviour->Initialize(nullptr);
    }
    _container->Inject(_completeCondition);
    Ref(_completeCondition)->Initialize();
    _completeCondition->OnSatisfied.Subscribe(this, [this] { OnSatisfied.Raise(this); });

    if (!_isGuaranteed && _appearanceCondition) {
        _container->Inject(_appearanceCondition);
        _appearanceCondition->Initialize();
    }
    // Goals of another kind report no progress, just their completion.
    if (const auto counting = Cast<ValueCondition<int>>(_completeCondition))
        counting->OnValueChanged.Subscribe(this, [this](int value) { OnProgressChanged.Raise(this, value); });
}

bool Task::IsAccessible() const
{
    // The task before must be claimed; being complete is not enough. A dependent task with no task
    // before it, such as the first on a board, is open at once.
    return !_isDependentOnPrevious || !_dependentTask || _dependentTask->IsClaimed();
}

Async<> Task::ExecuteGoTo()
{
    if (_goToBehaviour)
        co_await _goToBehaviour->Execute();
    // Raised even when there is no behaviour to run, so listeners can rely on it after each
    // completed call.
    OnGoToExecuted.Raise(this);
}

} // namespace game
