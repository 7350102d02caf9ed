/*
 * Draws single facts about tasks, milestones and boards. RecordView casts the incoming data and
 * calls Show only when it is the right class of record, so a Show method here can rely on its
 * argument. The two StateOf functions reduce a record to one state, and PlayLook turns that state
 * into a look. Both bars get their fill from ShareOf, and the timer is shown again on each fixed
 * update.
 */
#include "screens/tasks/TaskViews.h"

#include "attributes/conditions/ValueCondition.h"
#include "economy/inventories/InventoriesManager.h"
#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Every look is initialized before the chosen one is executed, so each entry must hold a
// behaviour. The lookup has no fallback, so the map also needs an entry for each state that can
// occur.
template <class State>
void PlayLook(const OrderedMap<State, std::shared_ptr<IBehaviour>>& looks, State state)
{
    for (const auto& [each, look] : looks)
        look->Initialize(nullptr);
    looks.at(state)->Execute().Forget();
}

// Reaching 3 of 4 gives 0.75. The cast comes before the division, which would otherwise drop the
// fraction, and a goal of zero counts as full instead of dividing by zero.
float ShareOf(int reached, int goal)
{
    return goal > 0 ? static_cast<float>(reached) / static_cast<float>(goal) : 1;
}

} // namespace

REGISTER_TYPES(TaskTextView, TaskProgressBarView, TaskConditionView, TaskRewardView, TaskRewardProgressBarView,
               TaskTimerView);

// Claimed is tested first, so it wins whatever IsComplete says.
TaskState StateOf(const Task& task)
{
    if (task.IsClaimed())
        return TaskState::Claimed;
    return task.IsComplete() ? TaskState::Completed : TaskState::NonCompleted;
}

RewardState StateOf(const TaskReward& milestone)
{
    if (milestone.IsClaimed())
        return RewardState::Claimed;
    return milestone.IsCompleted() ? RewardState::Completed : RewardState::NonCompleted;
}

void TaskTextView::Describe(TypeBuilder<TaskTextView>& type)
{
    type.Field("_taskTextLabel", &TaskTextView::_taskTextLabel);
}

void TaskTextView::Show(const Task& task)
{
    _taskTextLabel->SetText(task.TaskText());
}

void TaskProgressBarView::Describe(TypeBuilder<TaskProgressBarView>& type)
{
    type.Field("_taskCounterLabel", &TaskProgressBarView::_taskCounterLabel)
        .Field("_progressImage", &TaskProgressBarView::_progressImage);
}

void TaskProgressBarView::Show(const Task& task)
{
    // The cast yields null for a condition that does not count an int. Such a task is shown as a
    // single step: 0/1 until it is complete, then 1/1.
    const auto counting = Cast<ValueCondition<int>>(task.CompleteCondition());
    const int goal = counting ? counting->SatisfyingValue() : 1;
    const int reached = counting ? counting->GetCurrentValue() : task.IsComplete();
    _taskCounterLabel->SetText(fmt::format("{}/{}", reached, goal));
    _progressImage->SetFillAmount(ShareOf(reached, goal));
}

void TaskConditionView::Describe(TypeBuilder<TaskConditionView>& type)
{
    type.Field("_taskStates", &TaskConditionView::_taskStates);
}

void TaskConditionView::Show(const Task& task)
{
    PlayLook(_taskStates, StateOf(task));
}

void TaskRewardView::Describe(TypeBuilder<TaskRewardView>& type)
{
    type.Field("_expValue", &TaskRewardView::_expValue)
        .Field("_neededExp", &TaskRewardView::_neededExp)
        .Field("_rewardStates", &TaskRewardView::_rewardStates);
}

void TaskRewardView::Show(const TaskReward& milestone)
{
    // The number is this view's own described field. The milestone only chooses the look.
    _expValue->SetText(std::to_string(_neededExp));
    PlayLook(_rewardStates, StateOf(milestone));
}

void TaskRewardProgressBarView::Describe(TypeBuilder<TaskRewardProgressBarView>& type)
{
    type.Field("_progressImage", &TaskRewardProgressBarView::_progressImage);
}

void TaskRewardProgressBarView::Show(const TasksConfig& board)
{
    // The board's experience is held as an inventory item: with 60 of it and a maximum of 100 the
    // bar is filled to 0.6.
    _progressImage->SetFillAmount(ShareOf(_inventoriesManager->GetItemAmount(board.ExpId()), board.MaxExperience()));
}

void TaskTimerView::Describe(TypeBuilder<TaskTimerView>& type)
{
    type.Field("_tasksTimerLabel", &TaskTimerView::_tasksTimerLabel);
}

void TaskTimerView::Show(const TasksConfig& board)
{
    // Held at zero once the period is over, so the label never shows a negative time.
    const TimeSpan left = std::max(board.StartDateTime() + board.ResetTimer() - Time::Now(), TimeSpan());
    // In whole hours, for a board that began ahead of the clock has more than a day left.
    const int hours = left.Days() * 24 + left.Hours();
    // With 1 day, 3 hours, 5 minutes and 9 seconds left, this reads 27:05:09.
    _tasksTimerLabel->SetText(fmt::format("{}:{:02}:{:02}", hours, left.Minutes(), left.Seconds()));
}

} // namespace game
