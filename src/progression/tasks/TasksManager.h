#pragma once

#include "engine/inject/EntryPoints.h"
#include "progression/tasks/TasksConfig.h"

namespace game {

class DatabaseManager;
class InventoriesManager;
class OffersManager;
class PlaytimeManager;
class RewardsManager;

/// A task board: it resumes or renews its period at start-up and again whenever a period ends during play, and
/// saves after every change.
class TasksManager : public IPostInitializable, public IDisposable {
public:
    void Construct(DatabaseManager& databaseManager, Container& container, RewardsManager& rewardsManager,
                   InventoriesManager& inventoriesManager, OffersManager& offersManager);
    void PostInitialize() override;
    void Dispose() override;

    void ValidateTasksConfigCreation();
    bool IsValidated() const { return _isValidated; }

    /// The working copy; null until the board is validated, a frame after start-up.
    Ref<TasksConfig> ActualTasksConfig() const { return _actualTasksConfig; }

    /// False, with nothing changed, for a task that is incomplete, already claimed or not on the current board.
    bool TryClaimTask(Ref<Task> task);
    void SaveToDatabase();

    Event<Ref<Task>> OnTaskSatisfied;
    Event<Ref<Task>> OnTaskClaimed;
    /// A new period began during play; `ActualTasksConfig` is the new board.
    Event<> OnTasksConfigRenewed;

protected:
    virtual std::string DatabaseKey() const = 0;

    /// Begins a period, at the time of day of the previous one's start if there was one.
    virtual void CreateNewTasksConfig(DateTime previousStart);

    std::shared_ptr<TasksConfig> _baseTasksConfig;

private:
    Async<> ValidateNextFrame();
    Async<> RenewWhenExpired();
    bool IsRenewable() const;
    void LoadBoard();
    void StartTasks();
    void StopWatchingTasks();
    void EmptyExperience();
    void OnTaskSatisfiedHandler(Ref<Task> task);

    DatabaseManager* _databaseManager = nullptr;
    Container* _container = nullptr;
    RewardsManager* _rewardsManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    OffersManager* _offersManager = nullptr;
    std::shared_ptr<TasksConfig> _actualTasksConfig;
    bool _isValidated = false;
    CancellationSource _renewal;
};

/// The board that is renewed every day.
class DailyTasksManager : public TasksManager {
public:
    void Construct(std::shared_ptr<TasksConfig> dailyTasksConfig, PlaytimeManager& playtimeManager);

    Event<> OnDailyTaskConfigCreated;

private:
    std::string DatabaseKey() const override { return "DailyTasks"; }
    void CreateNewTasksConfig(DateTime previousStart) override;
    Async<> ResetPlaytime();

    PlaytimeManager* _playtimeManager = nullptr;
};

/// The board of the whole campaign's goals.
class MainTasksManager : public TasksManager {
public:
    void Construct(std::shared_ptr<TasksConfig> mainTasksConfig) { _baseTasksConfig = std::move(mainTasksConfig); }

private:
    std::string DatabaseKey() const override { return "MainTasks"; }
};

} // namespace game
