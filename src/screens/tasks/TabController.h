#pragma once

#include "interface/elements/UiElement.h"

namespace engine {
class LayoutGroup;
class RectTransform;
} // namespace engine

namespace game {

class Button;
class DailyTasksManager;
class MainTasksManager;
class TasksController;

/// The window of the task boards.
class TasksScreen : public AbstractScreen {};

/// Shows the daily or the main board, starting with the daily one. Either button switches to the other board.
class TabController : public Component {
public:
    static void Describe(TypeBuilder<TabController>& type);
    void Construct(DailyTasksManager& dailyTasksManager, MainTasksManager& mainTasksManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTaskSwitch();
    void UpdateTasksPanels();

    Ref<Button> _switchDailyTasksButton;
    Ref<Button> _switchMainTasksButton;
    Ref<TasksController> _dailyTaskController;
    Ref<TasksController> _mainTaskController;
    Ref<LayoutGroup> _dailyTaskGroup;
    Ref<LayoutGroup> _mainTasksGroup;
    Ref<GameObject> _dailyTasksObject;
    Ref<GameObject> _mainTasksObject;
    Ref<RectTransform> _mainObject; // what scrolls: as tall as the list on display
    bool _isDailyActive = true;
    DailyTasksManager* _dailyTasksManager = nullptr;
    MainTasksManager* _mainTasksManager = nullptr;
};

} // namespace game
