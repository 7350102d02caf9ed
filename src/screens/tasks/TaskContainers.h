/*
 * Declares the list side of the tasks screen: a row for a task, a mark for a milestone, and the
 * board that holds both. A press travels upwards as an event carrying the task or milestone
 * itself, and the board's handlers raise it again from the board. A listener such as
 * TasksController therefore subscribes to the board alone and needs to know nothing of rows.
 */
#pragma once

#include "frame/assets/AssetContracts.h"
#include "interface/views/DataContainers.h"
#include "progression/tasks/TasksConfig.h"

namespace game {

class AssetsManager;
class Button;

/// The row of a task.
class TaskContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<TaskContainer>& type);

    void Initialize(Ref<IData> data) override;
    virtual void HandleClaimButtonClick();
    virtual void HandleGoToButtonClick();

    Event<Ref<Task>> OnTaskClaimed;
    Event<Ref<Task>> OnGoTo;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<AbstractDataView>> _taskRewardViews;
    Ref<Button> _taskClaimButton;
    Ref<Button> _goToButton;
};

/// A milestone on a board's bar.
class TaskRewardContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<TaskRewardContainer>& type);

    void Initialize(Ref<IData> data) override;
    virtual void HandleClaimButtonClick();

    Event<Ref<TaskReward>> OnRewardClaimed;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<AbstractDataView>> _rewardViews;
    Ref<Button> _rewardClaimButton;
};

/// Shows a board: its milestones, and a row for each task with those to claim first and the claimed ones last.
class TasksContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<TasksContainer>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    // Has to bear repeating: TasksController calls it with the same board after a claim, and with
    // the manager's current one after a renewal.
    void Initialize(Ref<IData> data) override;

    Event<Ref<Task>> OnTaskClaimed;
    Event<Ref<TaskReward>> OnRewardClaimed;
    Event<Ref<Task>> OnGoTo;

private:
    void Awake() override;
    // The Ref comes by value, so the asynchronous work has its own copy and not a reference into
    // the caller's variables.
    Async<> ShowBoard(Ref<TasksConfig> board);
    Async<> AddRow(Ref<Task> task);
    void HandOverRowsOfOtherTasks(const TasksConfig& board);
    void OrderRows(const TasksConfig& board);
    void BindMilestones(const TasksConfig& board);

    // The handlers only relay. Whether a claim is allowed is decided by TasksController, which may
    // refuse it.
    void OnClaimTaskHandler(Ref<Task> task) { OnTaskClaimed.Raise(task); }
    void OnGoToTaskHandler(Ref<Task> task) { OnGoTo.Raise(task); }
    void OnRewardClaimHandler(Ref<TaskReward> milestone) { OnRewardClaimed.Raise(milestone); }

    std::vector<Ref<TaskRewardContainer>> _taskRewardViews;
    std::shared_ptr<AddressableInstantiateContract<TaskContainer>> _taskViewContract;
    Ref<Transform> _taskContainer;
    AssetsManager* _assetsManager = nullptr;
    // Keyed by task, so code that walks the map must test the row before using it.
    OrderedMap<Ref<Task>, Ref<TaskContainer>> _tasksDictionary; // a null row is on its way
};

} // namespace game
