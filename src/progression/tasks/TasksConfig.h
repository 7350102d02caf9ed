#pragma once

#include "engine/math/DateTime.h"
#include "frame/ScriptableNodeObject.h"
#include "progression/tasks/Task.h"

namespace game {

/// A milestone of a task board: it is completed when the board's experience reaches its threshold.
class TaskReward : public virtual IData {
public:
    static void Describe(TypeBuilder<TaskReward>& type);

    explicit TaskReward(std::shared_ptr<ItemReward> reward = nullptr, bool isClaimed = false, bool isCompleted = false)
        : _reward(std::move(reward)), _isClaimed(isClaimed), _isCompleted(isCompleted)
    {}

    const std::shared_ptr<ItemReward>& Reward() const { return _reward; }
    bool IsClaimed() const { return _isClaimed; }
    void SetClaimed() { _isClaimed = true; }
    bool IsCompleted() const { return _isCompleted; }
    void SetCompleted() { _isCompleted = true; }

private:
    std::shared_ptr<ItemReward> _reward;
    bool _isClaimed;
    bool _isCompleted;
};

/// The tasks and milestones of a board. The board plays on a copy of the asset, and saves that copy whole.
class TasksConfig : public ScriptableNodeObject, public virtual IData {
public:
    using TaskList = std::vector<std::shared_ptr<Task>>;
    using Milestones = std::map<int, std::shared_ptr<TaskReward>>; // by threshold

    static void Describe(TypeBuilder<TasksConfig>& type);

    TasksConfig() = default;
    TasksConfig(const TasksConfig& other);

    /// The item that counts the board's experience.
    const std::string& ExpId() const { return _expId; }
    TaskList& Tasks() { return _tasks; }
    const TaskList& Tasks() const { return _tasks; }
    const Milestones& DailyTasksRewards() const { return _dailyTasksRewards; }
    int MaxExperience() const;

    bool IsRepeatable() const { return _isRepeatable; }
    TimeSpan ResetTimer() const { return _resetTimer; }
    DateTime StartDateTime() const { return _startDateTime; }
    void SetStartDate(DateTime start) { _startDateTime = start; }
    bool IsExpired() const;

    /// Raises an error if something that the board relies on is missing.
    void CheckComplete() const;
    /// Raises an error if the saved board pays more than any reward of its config, or renews later: a board of an
    /// older config still passes, but not one that play could not have made.
    void CheckWithin(const TasksConfig& base) const;

private:
    std::string _expId;
    TaskList _tasks;
    Milestones _dailyTasksRewards;
    bool _isRepeatable = false;
    TimeSpan _resetTimer;
    DateTime _startDateTime; // unset until a period has begun
};

} // namespace game
