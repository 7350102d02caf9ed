#include "engine/Core.h"
#include "interface/behaviours/IBehaviour.h"
#include "interface/elements/UiManager.h"
#include "screens/tasks/TabController.h"

namespace game {

/// A task's go-to step: it closes the task boards, and opens the screen it names, if any. It is saved with its task,
/// so it knows no scene object; and it is prepared once for any number of runs, so it never counts as executed.
class GoToScreenBehaviour : public IBehaviour {
public:
    static void Describe(TypeBuilder<GoToScreenBehaviour>& type)
    {
        type.Saved("_screenType", &GoToScreenBehaviour::_screenType).Saved("_layer", &GoToScreenBehaviour::_layer);
    }

    void Construct(UiManager& uiManager) { _uiManager = &uiManager; }

    bool IsExecuted() const override { return false; }
    void Initialize(Ref<IData>) override {}
    void Interrupt() override {}

    Async<> Execute() override
    {
        _uiManager->HideAllUiElements<TasksScreen>();
        if (_screenType)
            co_await _uiManager->ShowUiElement(_layer, _screenType);
    }

private:
    const Type* _screenType = nullptr;
    int _layer = 0;
    UiManager* _uiManager = nullptr;
};

REGISTER_SAVED_TYPES("Implementations.DailyTasks", GoToScreenBehaviour);

} // namespace game
