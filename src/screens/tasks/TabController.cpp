/*
 * Switches between two task boards that are both filled when the window is enabled. After that, a
 * click only flips _isDailyActive, and UpdateTasksPanels derives the visible objects from it.
 * LateUpdate reads the same flag to fit the scrolled area to the list on display.
 */
#include "screens/tasks/TabController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "interface/buttons/ButtonClicks.h"
#include "progression/tasks/TasksManager.h"
#include "screens/tasks/TasksController.h"

namespace game {

REGISTER_TYPES(TasksScreen, TabController);

void TabController::Describe(TypeBuilder<TabController>& type)
{
    type.Field("_switchDailyTasksButton", &TabController::_switchDailyTasksButton)
        .Field("_switchMainTasksButton", &TabController::_switchMainTasksButton)
        .Field("_dailyTaskController", &TabController::_dailyTaskController)
        .Field("_mainTaskController", &TabController::_mainTaskController)
        .Field("_dailyTaskGroup", &TabController::_dailyTaskGroup)
        .Field("_mainTasksGroup", &TabController::_mainTasksGroup)
        .Field("_dailyTasksObject", &TabController::_dailyTasksObject)
        .Field("_mainTasksObject", &TabController::_mainTasksObject)
        .Field("_mainObject", &TabController::_mainObject);
}

void TabController::Construct(DailyTasksManager& dailyTasksManager, MainTasksManager& mainTasksManager)
{
    _dailyTasksManager = &dailyTasksManager;
    _mainTasksManager = &mainTasksManager;
}

void TabController::OnEnable()
{
    ListenToClicks(_switchDailyTasksButton, this, &TabController::OnTaskSwitch);
    ListenToClicks(_switchMainTasksButton, this, &TabController::OnTaskSwitch);
    _dailyTaskController->Initialize(_dailyTasksManager->ActualTasksConfig(), *_dailyTasksManager);
    _mainTaskController->Initialize(_mainTasksManager->ActualTasksConfig(), *_mainTasksManager);
    // Resets the choice on each enabling, so the window does not reopen on the board that was left
    // showing.
    _isDailyActive = true;
    UpdateTasksPanels();
}

void TabController::OnDisable()
{
    IgnoreClicks(this, {_switchDailyTasksButton, _switchMainTasksButton});
}

/// The height is followed rather than taken once, because the first rows arrive some frames after the panel.
void TabController::LateUpdate()
{
    // Only the group on display is measured, so the length of the hidden list has no effect on the
    // scrolled area.
    const float height = RectOf(*(_isDailyActive ? _dailyTaskGroup : _mainTasksGroup)).Size().y;
    // The size is written only when it differs, so a settled list does not set it again each
    // frame.
    if (height != _mainObject->Size().y)
        _mainObject->SetSize(Vertical, height);
}

void TabController::OnTaskSwitch()
{
    _isDailyActive = !_isDailyActive;
    UpdateTasksPanels();
}

void TabController::UpdateTasksPanels()
{
    _dailyTasksObject->SetActive(_isDailyActive);
    _dailyTaskGroup->GetGameObject()->SetActive(_isDailyActive);
    _mainTasksObject->SetActive(!_isDailyActive);
    _mainTasksGroup->GetGameObject()->SetActive(!_isDailyActive);
    // Returns the list to its top and keeps x, since a scroll position reached in a long list may
    // lie beyond the end of a shorter one.
    _mainObject->SetAnchoredPosition({_mainObject->AnchoredPosition().x, 0});
}

} // namespace game
