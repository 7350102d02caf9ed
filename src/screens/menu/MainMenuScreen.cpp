/*
 * Loads the selected level when the start button is clicked. The subscription lasts from OnEnable
 * to OnDisable, and a flag keeps one load from starting on top of another.
 */
#include "screens/menu/MainMenuScreen.h"

#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsManager.h"
#include "interface/buttons/Button.h"
#include "screens/loading/LoadingManager.h"

namespace game {

REGISTER_TYPES(MainMenuScreen, InputScreen, InventoryScreen, TaskScreen);

void MainMenuScreen::Describe(TypeBuilder<MainMenuScreen>& type)
{
    type.Field("_startButton", &MainMenuScreen::_startButton);
}

void MainMenuScreen::Construct(LoadingManager& loadingManager, LevelsManager& levelsManager)
{
    _loadingManager = &loadingManager;
    _levelsManager = &levelsManager;
}

void MainMenuScreen::OnEnable()
{
    _startButton->OnPointerClick.Subscribe(this, &MainMenuScreen::OnPointerClickHandler);
}

void MainMenuScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    _startButton->OnPointerClick.Unsubscribe(this, &MainMenuScreen::OnPointerClickHandler);
}

Async<> MainMenuScreen::OnPointerClickHandler()
{
    // Sets the flag and tests its old value in one step, so a second click during a load ends
    // here.
    if (std::exchange(_isLoading, true))
        co_return;
    // Placed after the early return, so that a click turned away does not clear the flag of the
    // load still running.
    const Finally done(this, [this] { _isLoading = false; });
    co_await _loadingManager->Load(_levelsManager->GetSelectedLevelData()->GetLoadingData(), true);
}

} // namespace game
