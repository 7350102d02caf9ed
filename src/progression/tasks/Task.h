#pragma once

#include "attributes/conditions/Condition.h"
#include "engine/async/Async.h"
#include "frame/data/IData.h"

namespace engine {
class Container;
}

namespace game {

class IBehaviour;
class ItemReward;

/// One line of a task board: a goal whose progress is saved, and the reward for claiming it.
class Task : public virtual IData {
public:
    static void Describe(TypeBuilder<Task>& type);

    Task() = default;
    /// Has conditions of its own, and shares the other's reward and go-to step.
    Task(const Task& other);

    void Construct(Container& container);
    /// Starts watching the goal, once the task has been injected.
    Async<> Initialize();

    const std::string& TaskText() const { return _taskText; }
    bool IsGuaranteed() const { return _isGuaranteed; }
    bool IsDependentOnPrevious() const { return _isDependentOnPrevious; }
    const std::shared_ptr<Condition>& AppearanceCondition() const { return _appearanceCondition; }
    const std::shared_ptr<Condition>& CompleteCondition() const { return _completeCondition; }
    const std::shared_ptr<ItemReward>& Reward() const { return _reward; }

    /// False while it waits for the task before it to be claimed.
    bool IsAccessible() const;
    bool IsComplete() const { return Ref(_completeCondition)->WasSatisfied(); }
    bool IsClaimed() const { return _isClaimed; }
    void Claim() { _isClaimed = true; }
    void SetDependentTask(Ref<Task> task) { _dependentTask = task; }

    /// Takes the player to where the task can be done.
    Async<> ExecuteGoTo();

    Event<Ref<Task>, int> OnProgressChanged;
    Event<Ref<Task>> OnSatisfied;
    Event<Ref<Task>> OnGoToExecuted;

private:
    std::string _taskText;
    bool _isGuaranteed = false;
    bool _isDependentOnPrevious = false;
    std::shared_ptr<Condition> _appearanceCondition;
    std::shared_ptr<Condition> _completeCondition;
    std::shared_ptr<IBehaviour> _goToBehaviour;
    std::shared_ptr<ItemReward> _reward;
    bool _isClaimed = false;
    Ref<Task> _dependentTask;
    Ref<Container> _container;
};

} // namespace game
