/*
 * Keeps a board's list in step with its data. Initialize ties the controller to a board and its
 * manager, completes the milestones already reached and then draws the list. Claims arrive as
 * events from the list, change the data, save it and draw the list again. When the manager renews
 * its board, the handler runs Initialize once more with the new one. Construct must come first,
 * because the milestone check reads the inventory.
 */
#include "screens/tasks/TasksController.h"

#include "economy/inventories/InventoriesManager.h"
#include "economy/rewards/RewardsManager.h"
#include "progression/tasks/TasksManager.h"
#include "screens/tasks/TaskContainers.h"

namespace game {

REGISTER_TYPES(TasksController);

void TasksController::Describe(TypeBuilder<TasksController>& type)
{
    type.Field("_isAutoClaimProgressReward", &TasksController::_isAutoClaimProgressReward)
        .Field("_tasksContainer", &TasksController::_tasksContainer);
}

void TasksController::Construct(InventoriesManager& inventoriesManager, RewardsManager& rewardsManager)
{
    _inventoryManager = &inventoriesManager;
    _rewardsManager = &rewardsManager;
}

void TasksController::Initialize(Ref<TasksConfig> config, TasksManager& manager)
{
    // A renewal comes back through here, so the old subscription is dropped first. Otherwise each
    // renewal would add one more handler.
    if (_tasksManager)
        _tasksManager->OnTasksConfigRenewed.UnsubscribeAll(this);
    _tasksConfig = config;
    _tasksManager = &manager;
    _tasksManager->OnTasksConfigRenewed.Subscribe(this, &TasksController::OnTasksConfigRenewedHandler);
    // Runs before the list is drawn, so that milestones completed here already appear so.
    CheckProgressRewards();
    _tasksContainer->Initialize(_tasksConfig);
}

void TasksController::OnEnable()
{
    _tasksContainer->OnGoTo.Subscribe(this, &TasksController::OnGoToTaskHandler);
    _tasksContainer->OnTaskClaimed.Subscribe(this, &TasksController::OnClaimTaskHandler);
    // With automatic claiming CheckProgressRewards pays the milestones, so presses on them are not
    // listened to.
    if (!_isAutoClaimProgressReward)
        _tasksContainer->OnRewardClaimed.Subscribe(this, &TasksController::ClaimProgressReward);
}

void TasksController::OnDisable()
{
    if (!_tasksContainer)
        return;
    _tasksContainer->OnGoTo.UnsubscribeAll(this);
    _tasksContainer->OnTaskClaimed.UnsubscribeAll(this);
    _tasksContainer->OnRewardClaimed.UnsubscribeAll(this);
    if (_tasksManager)
        _tasksManager->OnTasksConfigRenewed.UnsubscribeAll(this);
}

void TasksController::OnTasksConfigRenewedHandler()
{
    Initialize(_tasksManager->ActualTasksConfig(), *_tasksManager);
}

void TasksController::OnClaimTaskHandler(Ref<Task> task)
{
    // A refused claim leaves the list and the save as they were.
    if (!_tasksManager->TryClaimTask(task))
        return;
    _tasksContainer->Initialize(_tasksConfig);
    _tasksManager->SaveToDatabase();
    // Reads the experience afresh after the claim. The list is then drawn again to show any
    // milestone this has completed.
    CheckProgressRewards();
    _tasksContainer->Initialize(_tasksConfig);
}

void TasksController::OnGoToTaskHandler(Ref<Task> task)
{
    task->ExecuteGoTo().Forget();
}

void TasksController::ClaimProgressReward(Ref<TaskReward> milestone)
{
    if (!milestone->IsCompleted() || milestone->IsClaimed())
        return;
    Pay(*milestone);
    _tasksManager->SaveToDatabase();
    _tasksContainer->Initialize(_tasksConfig);
}

void TasksController::CheckProgressRewards()
{
    const int experience = _inventoryManager->GetItemAmount(_tasksConfig->ExpId());
    for (const auto& [threshold, milestone] : _tasksConfig->DailyTasksRewards()) {
        // A completed milestone is skipped, which keeps automatic claiming from paying it twice.
        // The threshold itself is enough: with 40 experience, milestones at 20 and 40 complete and
        // one at 60 waits.
        if (milestone->IsCompleted() || experience < threshold)
            continue;
        milestone->SetCompleted();
        if (_isAutoClaimProgressReward)
            Pay(*milestone);
        _tasksManager->SaveToDatabase();
    }
}

// Pays whatever it is given, so callers test the milestone's state first.
void TasksController::Pay(TaskReward& milestone)
{
    _rewardsManager->TryReceive(milestone.Reward()).Forget();
    milestone.SetClaimed();
}

} // namespace game
