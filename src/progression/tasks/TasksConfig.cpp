/*
 * Stores a board's tasks, milestones and period, copies them for play, and judges whether a saved
 * board can be accepted. Copying starts with `CheckComplete`, so a faulty asset fails there and
 * not in the middle of a game. A saved board goes through the same check and then through
 * `CheckWithin`, which compares it with the config it was made from.
 */
#include "progression/tasks/TasksConfig.h"

#include "economy/rewards/Rewards.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.DailyTasks", TasksConfig);
REGISTER_SAVED_TYPES("Implementations.DailyTasks.TasksConfig+", TaskReward);

void TaskReward::Describe(TypeBuilder<TaskReward>& type)
{
    type.Saved("_reward", &TaskReward::_reward)
        .Saved("_isClaimed", &TaskReward::_isClaimed)
        .Saved("_isCompleted", &TaskReward::_isCompleted);
}

void TasksConfig::Describe(TypeBuilder<TasksConfig>& type)
{
    type.Saved("_expId", &TasksConfig::_expId)
        .Saved("_tasks", &TasksConfig::_tasks)
        .Saved("_dailyTasksRewards", &TasksConfig::_dailyTasksRewards)
        .Saved("_isRepeatable", &TasksConfig::_isRepeatable)
        .Saved("_resetTimer", &TasksConfig::_resetTimer)
        .Saved("_startDateTime", &TasksConfig::_startDateTime);
}

// A copy is not the asset that it was copied from, so it takes neither its address nor its name.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
TasksConfig::TasksConfig(const TasksConfig& other)
    : ScriptableNodeObject(),
      _expId(other._expId),
      _isRepeatable(other._isRepeatable),
      _resetTimer(other._resetTimer),
      _startDateTime(other._startDateTime)
{
    // Must come first: the loops below dereference each task and milestone without a null test.
    other.CheckComplete();
    for (const std::shared_ptr<Task>& task : other._tasks)
        _tasks.push_back(Make<Task>(*task));
    // The milestone gets its own claimed and completed flags but shares the reward object, so
    // claiming on the copy leaves the asset unmarked.
    for (const auto& [threshold, milestone] : other._dailyTasksRewards)
        _dailyTasksRewards[threshold] = Make<TaskReward>(*milestone);
}

int TasksConfig::MaxExperience() const
{
    if (_dailyTasksRewards.empty())
        throw Error("The task board has no milestones");
    // The map is sorted by threshold, so its last key is the largest: with milestones at 20, 50
    // and 100 this gives 100.
    return _dailyTasksRewards.rbegin()->first;
}

bool TasksConfig::IsExpired() const
{
    // A start further ahead than one period was saved under another clock, and would hold the board for days.
    const TimeSpan sinceStart = Time::Now() - _startDateTime;
    // With a timer of 24 hours, a start 25 hours ago or 30 hours ahead has expired, while one
    // exactly 24 hours ago or 3 hours ahead has not.
    return sinceStart > _resetTimer || -sinceStart > _resetTimer;
}

void TasksConfig::CheckComplete() const
{
    // Called for its error alone: a board without milestones does not pass.
    MaxExperience();
    for (const std::shared_ptr<Task>& task : _tasks) {
        if (!task || !task->CompleteCondition() || !task->Reward())
            throw Error("A task lacks its goal or its reward");
    }
    for (const auto& [threshold, milestone] : _dailyTasksRewards) {
        if (!milestone || !milestone->Reward())
            throw Error("The milestone at {} lacks its reward", threshold);
    }
}

// Reads the rewards of both boards without null tests, so `CheckComplete` must have passed on this
// one first.
void TasksConfig::CheckWithin(const TasksConfig& base) const
{
    // A shorter timer than the config's is accepted; a longer one is not.
    if (_expId != base._expId || _isRepeatable != base._isRepeatable || _resetTimer > base._resetTimer)
        throw Error("The board counts or renews otherwise than its config");
    // The limit is per item, not per task. If the config pays 50 of an item in one place and 100
    // in another, the limit is 100: a saved reward of 80 passes wherever it stands, and one of 101
    // raises an error. An item that the config does not pay has no entry and fails too.
    std::map<std::string, int> most; // by item, over every task and milestone of the config
    for (const std::shared_ptr<Task>& task : base._tasks)
        most[task->Reward()->ItemId()] = std::max(most[task->Reward()->ItemId()], task->Reward()->Amount());
    for (const auto& [threshold, milestone] : base._dailyTasksRewards)
        most[milestone->Reward()->ItemId()] =
            std::max(most[milestone->Reward()->ItemId()], milestone->Reward()->Amount());
    const auto check = [&most](const ItemReward& reward, const std::string& what) {
        const auto found = most.find(reward.ItemId());
        if (found == most.end() || reward.Amount() > found->second || reward.Amount() < 0)
            throw Error("{} pays {} \"{}\", which no reward of its config does", what, reward.Amount(),
                        reward.ItemId());
    };
    for (const std::shared_ptr<Task>& task : _tasks)
        check(*task->Reward(), fmt::format("The task \"{}\"", task->TaskText()));
    for (const auto& [threshold, milestone] : _dailyTasksRewards)
        check(*milestone->Reward(), fmt::format("The milestone at {}", threshold));
}

} // namespace game
