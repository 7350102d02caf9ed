/*
 * Listens to a TasksContainer and answers its events through the tasks, inventories and rewards
 * managers; Construct has to run before Initialize, which already uses the inventory.
 */
#pragma once

#include "engine/Core.h"

namespace game {

class InventoriesManager;
class RewardsManager;
class Task;
class TaskReward;
class TasksConfig;
class TasksContainer;
class TasksManager;

/// Ties a board's list to the board: claims tasks, and completes and pays milestones.
class TasksController : public Component {
public:
    static void Describe(TypeBuilder<TasksController>& type);
    void Construct(InventoriesManager& inventoriesManager, RewardsManager& rewardsManager);

    void Initialize(Ref<TasksConfig> config, TasksManager& manager);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnTasksConfigRenewedHandler();
    void OnClaimTaskHandler(Ref<Task> task);
    void OnGoToTaskHandler(Ref<Task> task);
    void ClaimProgressReward(Ref<TaskReward> milestone);
    void CheckProgressRewards();
    void Pay(TaskReward& milestone);

    // Read at two moments: OnEnable uses it to decide whether to listen for milestone claims, and
    // CheckProgressRewards reads it at each newly completed milestone.
    bool _isAutoClaimProgressReward = false;
    Ref<TasksContainer> _tasksContainer;
    // Replaced when the manager renews its board.
    Ref<TasksConfig> _tasksConfig;
    Ref<TasksManager> _tasksManager;
    InventoriesManager* _inventoryManager = nullptr;
    RewardsManager* _rewardsManager = nullptr;
};

} // namespace game
