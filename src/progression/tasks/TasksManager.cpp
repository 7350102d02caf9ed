/*
 * Runs the task boards from load to renewal. A frame after start-up a board is either resumed from
 * its save or copied afresh from its config, its tasks are started, and a loop then waits for the
 * period to end and repeats the renewal. Progress, completion and claims each queue a save of the
 * whole working board. Whatever replaces that board must first stop watching the old tasks and
 * afterwards start the new ones. The daily board also sets the playtime count back to zero with
 * each new period.
 */
#include "progression/tasks/TasksManager.h"

#include "economy/inventories/InventoriesManager.h"
#include "economy/offers/OffersManager.h"
#include "economy/purchases/Prices.h"
#include "economy/rewards/Rewards.h"
#include "economy/rewards/RewardsManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"
#include "progression/tasks/PlaytimeManager.h"

namespace game {

class TasksManagerInstaller : public Installer {
public:
    static void Describe(TypeBuilder<TasksManagerInstaller>& type)
    {
        type.Field("_dailyTasksConfig", &TasksManagerInstaller::_dailyTasksConfig)
            .Field("_mainTasksConfig", &TasksManagerInstaller::_mainTasksConfig);
    }

    void Install(ContainerBuilder& builder) override
    {
        // The daily config is also registered by itself; the main one is passed only to its own
        // manager, as a named parameter.
        builder.RegisterInstance(_dailyTasksConfig);
        builder.RegisterEntryPoint<DailyTasksManager>().WithParameter("dailyTasksConfig", _dailyTasksConfig);
        builder.RegisterEntryPoint<MainTasksManager>().WithParameter("mainTasksConfig", _mainTasksConfig);
    }

private:
    std::shared_ptr<TasksConfig> _dailyTasksConfig;
    std::shared_ptr<TasksConfig> _mainTasksConfig;
};

REGISTER_TYPES(TasksManager, DailyTasksManager, MainTasksManager, TasksManagerInstaller);

void TasksManager::Construct(DatabaseManager& databaseManager, Container& container, RewardsManager& rewardsManager,
                             InventoriesManager& inventoriesManager, OffersManager& offersManager)
{
    _databaseManager = &databaseManager;
    _container = &container;
    _rewardsManager = &rewardsManager;
    _inventoriesManager = &inventoriesManager;
    _offersManager = &offersManager;
}

void TasksManager::PostInitialize()
{
    ValidateNextFrame().Forget();
}

void TasksManager::Dispose()
{
    _renewal.Cancel();
    StopWatchingTasks();
}

void TasksManager::ValidateTasksConfigCreation()
{
    // The null test must come first, as `IsRenewable` reads the board. Calling this again while
    // the period still runs reloads nothing.
    if (!_actualTasksConfig || IsRenewable())
        LoadBoard();
    _isValidated = true;
}

bool TasksManager::TryClaimTask(Ref<Task> task)
{
    // A panel may still hold a task of the period before.
    const bool isOnBoard = std::ranges::find(_actualTasksConfig->Tasks(), task.Get(), &std::shared_ptr<Task>::get) !=
                           _actualTasksConfig->Tasks().end();
    // Tasks are matched by address, so an equal task from an earlier copy of the board is refused
    // before its state is read.
    if (!isOnBoard || task->IsClaimed() || !task->IsComplete())
        return false;
    _rewardsManager->TryReceive(task->Reward()).Forget();
    // Marked before the event and the save, so listeners see the task as claimed, the save records
    // it, and a second call returns false.
    task->Claim();
    OnTaskClaimed.Raise(task);
    SaveToDatabase();
    return true;
}

void TasksManager::SaveToDatabase()
{
    _databaseManager->SaveByQueue(DatabaseKey(), _actualTasksConfig);
}

void TasksManager::CreateNewTasksConfig(DateTime previousStart)
{
    _actualTasksConfig = Make<TasksConfig>(*_baseTasksConfig);
    // Needs the new board in place, since it takes the experience item's id from there.
    EmptyExperience();

    // The period that holds now, at the previous start's time of day: one that began later today would keep its
    // timer above a day, and that board would still be waiting when the timer ran out.
    const DateTime now = Time::Now();
    // If the previous start was at 18:00 and it is now Wednesday 20:00, the period starts on
    // Wednesday at 18:00. At 10:00 on Wednesday that would lie ahead, so the step below moves it
    // to Tuesday at 18:00.
    DateTime start = previousStart.IsUnset() ? now : now.Date() + previousStart.TimeOfDay();
    if (start > now)
        start = start - TimeSpan::FromDays(1);
    _actualTasksConfig->SetStartDate(start);

    // Appearance is decided once per period, and on the copy, so a task dropped here can return
    // with the next board. A task without a condition stays.
    std::erase_if(_actualTasksConfig->Tasks(), [this](const std::shared_ptr<Task>& task) {
        _container->Inject(task->AppearanceCondition());
        return task->AppearanceCondition() && !task->AppearanceCondition()->IsSatisfying();
    });
    // Comes after the removal, so a resumed board has the same tasks.
    SaveToDatabase();
}

Async<> TasksManager::ValidateNextFrame()
{
    co_await NextFrame();
    ValidateTasksConfigCreation();
    RenewWhenExpired().Forget();
}

/// Renews as a launch would, so that a game left open does not keep a finished board and a timer stopped at zero.
Async<> TasksManager::RenewWhenExpired()
{
    const CancellationToken token = _renewal.Token();
    while (true) {
        // `Dispose` cancels this token, which ends the wait.
        co_await WaitUntil([this] { return IsRenewable(); }, token);
        // Must precede the replacement: afterwards `StopWatchingTasks` would reach the new tasks
        // and leave the old ones subscribed.
        StopWatchingTasks();
        CreateNewTasksConfig(_actualTasksConfig->StartDateTime());
        StartTasks();
        // Raised last, when listeners can already read the new board and its tasks have been
        // started.
        OnTasksConfigRenewed.Raise();
    }
}

/// A board that is not repeatable would only load the same period again.
bool TasksManager::IsRenewable() const
{
    return _actualTasksConfig->IsExpired() && _actualTasksConfig->IsRepeatable();
}

void TasksManager::LoadBoard()
{
    StopWatchingTasks();
    using Saved = std::shared_ptr<TasksConfig>;
    // Completeness is checked first because `CheckWithin` dereferences the rewards.
    const auto check = [this](const Saved& board) {
        board->CheckComplete();
        board->CheckWithin(*_baseTasksConfig);
    };
    const Saved saved = _databaseManager->Load<Saved>(DatabaseKey(), SaveProfile::Typed, check).value_or(nullptr);

    // An expired board that is not repeatable still counts as current, so its progress is kept. A
    // save with no tasks or no start date is replaced; its start, if set, still gives the new
    // period its time of day.
    const bool isCurrent = saved && !saved->Tasks().empty() && !saved->StartDateTime().IsUnset() &&
                           !(saved->IsExpired() && saved->IsRepeatable());
    if (isCurrent)
        _actualTasksConfig = saved;
    else
        CreateNewTasksConfig(saved ? saved->StartDateTime() : DateTime());
    StartTasks();
}

void TasksManager::StartTasks()
{
    // Follows the list as it stands after removals. With tasks A, B and C, where B and C are
    // dependent, B waits for A and C for B; if B was dropped, C waits for A.
    Ref<Task> previous;
    for (const std::shared_ptr<Task>& task : _actualTasksConfig->Tasks()) {
        if (task->IsDependentOnPrevious())
            task->SetDependentTask(previous);
        // Injection supplies the container that `Initialize` would otherwise wait for.
        _container->Inject(task);
        task->Initialize().Forget();
        task->OnProgressChanged.Subscribe(this, &TasksManager::SaveToDatabase);
        task->OnSatisfied.Subscribe(this, &TasksManager::OnTaskSatisfiedHandler);
        previous = task;
    }
}

void TasksManager::StopWatchingTasks()
{
    if (!_actualTasksConfig)
        return;
    // A panel may keep old tasks alive; still subscribed, their progress would trigger saves of
    // the board that replaced theirs.
    for (const std::shared_ptr<Task>& task : _actualTasksConfig->Tasks()) {
        task->OnProgressChanged.UnsubscribeAll(this);
        task->OnSatisfied.UnsubscribeAll(this);
    }
}

void TasksManager::EmptyExperience()
{
    // Experience is an inventory item, so it is emptied by spending all of it: with 70 held, the
    // price is 70. If the item is not found, there is nothing to spend.
    if (const Ref<Item> experience = _inventoriesManager->GetItem(_actualTasksConfig->ExpId()))
        _offersManager->TryPurchase(Make<ItemPrice>(experience->Id(), experience->Amount())).Forget();
}

void TasksManager::OnTaskSatisfiedHandler(Ref<Task> task)
{
    SaveToDatabase();
    OnTaskSatisfied.Raise(task);
}

// Hides the base's `Construct` rather than overriding it, so both have to run before the board is
// loaded.
void DailyTasksManager::Construct(std::shared_ptr<TasksConfig> dailyTasksConfig, PlaytimeManager& playtimeManager)
{
    _baseTasksConfig = std::move(dailyTasksConfig);
    _playtimeManager = &playtimeManager;
}

void DailyTasksManager::CreateNewTasksConfig(DateTime previousStart)
{
    TasksManager::CreateNewTasksConfig(previousStart);
    ResetPlaytime().Forget();
}

Async<> DailyTasksManager::ResetPlaytime()
{
    // `PlaytimeManager` overwrites its count when it restores the save, so an earlier reset would
    // be lost.
    if (!_playtimeManager->IsEnabled())
        co_await WaitUntil([this] { return _playtimeManager->IsEnabled(); });
    _playtimeManager->ResetSecondsPlayed();
    OnDailyTaskConfigCreated.Raise();
}

} // namespace game
