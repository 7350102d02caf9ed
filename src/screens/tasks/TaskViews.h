#pragma once

#include "engine/core/OrderedMap.h"
#include "interface/views/AbstractDataView.h"
#include "progression/tasks/TasksConfig.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class InventoriesManager;

enum class TaskState { Claimed, Completed, NonCompleted };
enum class RewardState { Claimed, Completed, NonCompleted };

TaskState StateOf(const Task& task);
RewardState StateOf(const TaskReward& milestone);

/// A view of one class of record. Any other leaves it as it was.
template <class Record>
class RecordView : public AbstractDataView {
public:
    void Initialize(Ref<IData> data) final
    {
        if (const Ref<Record> record = Cast<Record>(data)) {
            SetLastData(data);
            Show(*record);
        }
    }

protected:
    virtual void Show(const Record& record) = 0;
};

/// Says what a task asks for.
class TaskTextView : public RecordView<Task> {
public:
    static void Describe(TypeBuilder<TaskTextView>& type);

private:
    void Show(const Task& task) override;

    Ref<Text> _taskTextLabel;
};

/// Shows how far a task has come, as a count and a bar.
class TaskProgressBarView : public RecordView<Task> {
public:
    static void Describe(TypeBuilder<TaskProgressBarView>& type);

private:
    void Show(const Task& task) override;

    Ref<Text> _taskCounterLabel;
    Ref<Image> _progressImage;
};

/// Gives a task's row the look of its state.
class TaskConditionView : public RecordView<Task> {
public:
    static void Describe(TypeBuilder<TaskConditionView>& type);

private:
    void Show(const Task& task) override;

    OrderedMap<TaskState, std::shared_ptr<IBehaviour>> _taskStates;
};

/// Gives a milestone the look of its state, and says how much experience it takes.
class TaskRewardView : public RecordView<TaskReward> {
public:
    static void Describe(TypeBuilder<TaskRewardView>& type);

private:
    void Show(const TaskReward& milestone) override;

    Ref<Text> _expValue;
    int _neededExp = 0;
    OrderedMap<RewardState, std::shared_ptr<IBehaviour>> _rewardStates;
};

/// The bar of a board's experience.
class TaskRewardProgressBarView : public RecordView<TasksConfig> {
public:
    static void Describe(TypeBuilder<TaskRewardProgressBarView>& type);
    void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

private:
    void Show(const TasksConfig& board) override;

    Ref<Image> _progressImage;
    InventoriesManager* _inventoriesManager = nullptr;
};

/// Counts down to the end of a board's period. A board is only renewed at the next start, so it stops at zero.
class TaskTimerView : public RecordView<TasksConfig> {
public:
    static void Describe(TypeBuilder<TaskTimerView>& type);

private:
    void Show(const TasksConfig& board) override;
    void FixedUpdate() override { Initialize(LastData()); }

    Ref<Text> _tasksTimerLabel;
};

} // namespace game
