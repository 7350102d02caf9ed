/*
 * Binds task rows, milestone rewards and whole boards to their views. Rows and milestones turn
 * button clicks into events that carry their current record, and TasksContainer subscribes to
 * these. ShowBoard fills the milestones, reuses rows of departed tasks, spawns the missing ones
 * and sorts them. It can be suspended at each spawn while another refresh begins, so
 * _tasksDictionary marks a row under way with a null entry.
 */
#include "screens/tasks/TaskContainers.h"

#include "economy/rewards/Rewards.h"
#include "engine/Core.h"
#include "frame/assets/AssetsManager.h"
#include "interface/buttons/ButtonClicks.h"
#include "screens/tasks/TaskViews.h"

namespace game {
namespace {

/// Shows the reward of a task or of a milestone.
void ShowReward(const std::vector<Ref<AbstractDataView>>& views, const auto& record)
{
    // The callers cast their data first, so a record of another type arrives as null and leaves
    // the views as they are.
    if (!record)
        return;
    for (const Ref<AbstractDataView>& view : views)
        view->Initialize(record->Reward());
}

} // namespace

REGISTER_TYPES(TaskContainer, TaskRewardContainer, TasksContainer);

void TaskContainer::Describe(TypeBuilder<TaskContainer>& type)
{
    type.Field("_taskRewardViews", &TaskContainer::_taskRewardViews)
        .Field("_taskClaimButton", &TaskContainer::_taskClaimButton)
        .Field("_goToButton", &TaskContainer::_goToButton);
}

void TaskContainer::Initialize(Ref<IData> data)
{
    BaseDataContainer::Initialize(data);
    ShowReward(_taskRewardViews, Cast<Task>(data));
}

void TaskContainer::HandleClaimButtonClick()
{
    // The task is read at the click and not stored at subscription, so a row handed over to a new
    // task raises that new one.
    if (const Ref<Task> task = Cast<Task>(LastData()))
        OnTaskClaimed.Raise(task);
}

void TaskContainer::HandleGoToButtonClick()
{
    if (const Ref<Task> task = Cast<Task>(LastData()))
        OnGoTo.Raise(task);
}

void TaskContainer::OnEnable()
{
    ListenToClicks(_taskClaimButton, this, &TaskContainer::HandleClaimButtonClick);
    ListenToClicks(_goToButton, this, &TaskContainer::HandleGoToButtonClick);
}

void TaskContainer::OnDisable()
{
    BaseDataContainer::OnDisable();
    IgnoreClicks(this, {_taskClaimButton, _goToButton});
}

void TaskRewardContainer::Describe(TypeBuilder<TaskRewardContainer>& type)
{
    type.Field("_rewardViews", &TaskRewardContainer::_rewardViews)
        .Field("_rewardClaimButton", &TaskRewardContainer::_rewardClaimButton);
}

void TaskRewardContainer::Initialize(Ref<IData> data)
{
    BaseDataContainer::Initialize(data);
    ShowReward(_rewardViews, Cast<TaskReward>(data));
}

void TaskRewardContainer::HandleClaimButtonClick()
{
    if (const Ref<TaskReward> milestone = Cast<TaskReward>(LastData()))
        OnRewardClaimed.Raise(milestone);
}

void TaskRewardContainer::OnEnable()
{
    ListenToClicks(_rewardClaimButton, this, &TaskRewardContainer::HandleClaimButtonClick);
}

void TaskRewardContainer::OnDisable()
{
    BaseDataContainer::OnDisable();
    IgnoreClicks(this, {_rewardClaimButton});
}

void TasksContainer::Describe(TypeBuilder<TasksContainer>& type)
{
    type.Field("_taskRewardViews", &TasksContainer::_taskRewardViews)
        .Field("_taskViewContract", &TasksContainer::_taskViewContract)
        .Field("_taskContainer", &TasksContainer::_taskContainer);
}

void TasksContainer::Initialize(Ref<IData> data)
{
    BaseDataContainer::Initialize(data);
    if (const Ref<TasksConfig> board = Cast<TasksConfig>(data))
        ShowBoard(board).Forget();
}

void TasksContainer::Awake()
{
    for (const Ref<TaskRewardContainer>& milestone : _taskRewardViews)
        milestone->OnRewardClaimed.Subscribe(this, &TasksContainer::OnRewardClaimHandler);
}

Async<> TasksContainer::ShowBoard(Ref<TasksConfig> board)
{
    // Comes first because it can throw, and then no row has been touched yet.
    BindMilestones(*board);
    // Runs before the loop so that contains() already finds the reused rows and only the rest are
    // spawned.
    HandOverRowsOfOtherTasks(*board);
    for (const Ref<Task> task : board->Tasks()) {
        if (!_tasksDictionary.contains(task))
            co_await AddRow(task);
        const Ref<TaskContainer> row = _tasksDictionary.at(task);
        // Suppose a first refresh is waiting for the second of three rows. A second refresh
        // updates the first row, meets the null entry and leaves; the first one then goes on with
        // rows two and three and sorts them all.
        if (!row)
            co_return; // an earlier refresh is still spawning rows, and will finish the job
        // Existing rows are initialized too, which is how a refresh shows a changed task.
        row->Initialize(task);
    }
    OrderRows(*board);
}

Async<> TasksContainer::AddRow(Ref<Task> task)
{
    // Entered before the wait, so that a refresh running meanwhile sees the task as taken and does
    // not spawn a second row.
    _tasksDictionary[task] = nullptr;
    const auto row = co_await _assetsManager->GetAsset<TaskContainer>(_taskViewContract, _taskContainer);
    row->OnTaskClaimed.Subscribe(this, &TasksContainer::OnClaimTaskHandler);
    row->OnGoTo.Subscribe(this, &TasksContainer::OnGoToTaskHandler);
    _tasksDictionary[task] = row;
}

/// A renewed board brings tasks of its own: the rows of the period before show them, and any left over are hidden,
/// so that no row of an old task can be claimed.
void TasksContainer::HandOverRowsOfOtherTasks(const TasksConfig& board)
{
    const auto isOnBoard = [&board](const Ref<Task>& task) {
        // Compares the addresses of the tasks, so a new task object with equal content still
        // counts as another task.
        return std::ranges::find(board.Tasks(), task.Get(), &std::shared_ptr<Task>::get) != board.Tasks().end();
    };
    // Collected first and erased after the loop, since erasing entries during the iteration could
    // invalidate it.
    std::vector<Ref<Task>> gone;
    std::vector<Ref<TaskContainer>> spare;
    for (const auto& [task, row] : _tasksDictionary) {
        // Null entries are passed over, because AddRow is still waiting for their rows.
        if (row && !isOnBoard(task)) {
            gone.push_back(task);
            spare.push_back(row);
        }
    }
    if (spare.empty())
        return;
    for (const Ref<Task>& task : gone)
        _tasksDictionary.erase(task);
    for (const Ref<Task> task : board.Tasks()) {
        if (spare.empty())
            break;
        if (!_tasksDictionary.contains(task)) {
            // The row keeps the subscriptions made in AddRow, so none are added here. With three
            // spare rows and five new tasks, three tasks get a row now and ShowBoard spawns two.
            _tasksDictionary[task] = spare.back();
            spare.pop_back();
        }
    }
    for (const Ref<TaskContainer>& row : spare)
        row->GetGameObject()->SetActive(false);
    // The rows stand as the old tasks were ordered; the new ones start in the board's order, as spawned rows would.
    for (const Ref<Task> task : board.Tasks()) {
        // Moving each row to the end in turn leaves them in board order. Tasks without a row yet
        // are skipped.
        if (const Ref<TaskContainer> row = _tasksDictionary.GetOr(task))
            row->GetTransform()->SetAsLastSibling();
    }
}

// Completed tasks go to the top, claimed ones to the bottom, and others keep their relative order.
// For A, B, C, D with A and C completed and D claimed, the result is C, A, B, D: a later completed
// task lands above an earlier one. Each task must have its row by now, as at() throws on a missing
// entry.
void TasksContainer::OrderRows(const TasksConfig& board)
{
    for (const Ref<Task> task : board.Tasks()) {
        const Ref<Transform> row = _tasksDictionary.at(task)->GetTransform();
        if (StateOf(*task) == TaskState::Completed)
            row->SetAsFirstSibling();
        else if (StateOf(*task) == TaskState::Claimed)
            row->SetAsLastSibling();
    }
}

void TasksContainer::BindMilestones(const TasksConfig& board)
{
    // Checked before the first view is filled, so the iterator below cannot run past the last
    // view. Fewer milestones than views are accepted.
    if (board.DailyTasksRewards().size() > _taskRewardViews.size())
        throw Error("The board has more milestones than its {} views", _taskRewardViews.size());
    auto view = _taskRewardViews.begin();
    for (const auto& [threshold, milestone] : board.DailyTasksRewards())
        (*view++)->Initialize(milestone);
}

} // namespace game
