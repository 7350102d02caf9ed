/*
 * Stops game time for as long as the pause screen is enabled and leads back to the main menu after
 * a confirmation. PauseController opens the screen, but only over a battle that is active and not
 * already stopped.
 */
#include "screens/pause/PauseScreen.h"

#include "battle/flow/GameplayManager.h"
#include "battle/levels/LevelsManager.h"
#include "frame/Constants.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/loading/LoadingManager.h"

namespace game {

REGISTER_TYPES(PauseScreen, PauseController);

void PauseScreen::Describe(TypeBuilder<PauseScreen>& type)
{
    type.Field("_homeButton", &PauseScreen::_homeButton)
        .Field("_quitConfirmPanel", &PauseScreen::_quitConfirmPanel)
        .Field("_quitButton", &PauseScreen::_quitButton)
        .Field("_cancelQuitButton", &PauseScreen::_cancelQuitButton);
}

void PauseScreen::Construct(LoadingManager& loadingManager, LevelsManager& levelsManager)
{
    _loadingManager = &loadingManager;
    _levelsManager = &levelsManager;
}

void PauseScreen::OnEnable()
{
    SkillsScreen::OnEnable();
    Time::SetScale(0);
    // Cleared here and not at the end of OnQuitHandler, so one quit is accepted per opening of the
    // screen.
    _isQuitting = false;
    _quitButton->OnPointerClick.Subscribe(this, &PauseScreen::OnQuitHandler);
    _cancelQuitButton->OnPointerClick.Subscribe(this, &PauseScreen::HideQuitConfirmation);
    _homeButton->OnPointerClick.Subscribe(this, &PauseScreen::ShowQuitConfirmation);
    // The tutorial offers no way home.
    _homeButton->SetActive(_levelsManager->SelectedSequenceId() != Constants::TutorialSequence);
}

void PauseScreen::OnDisable()
{
    SkillsScreen::OnDisable();
    for (const Ref<Button>& button : {_quitButton, _cancelQuitButton, _homeButton})
        button->OnPointerClick.UnsubscribeAll(this);
    // The panel would otherwise still be open the next time the screen is shown.
    HideQuitConfirmation();
    Time::SetScale(1);
}

Async<> PauseScreen::OnQuitHandler()
{
    if (std::exchange(_isQuitting, true))
        co_return;
    co_await _loadingManager->LoadMainMenu();
    // The pause screen stays until the menu has loaded, and closing it sets the time scale back to
    // 1.
    Close();
    _uiManager->HideAllUiElements<GameplayScreen>();
}

void PauseController::Construct(UiManager& uiManager, GameplayManager& gameplayManager)
{
    _uiManager = &uiManager;
    _gameplayManager = &gameplayManager;
}

Async<> PauseController::Pause()
{
    // The flag must be tested last: the earlier conditions cut the expression short, so a refused
    // call does not leave it set. Once the screen is up, the time scale of 0 turns further calls
    // away.
    if (Time::Scale() == 0 || !_gameplayManager->GameplayActive() || std::exchange(_isLoading, true))
        co_return;
    const Finally done(this, [this] { _isLoading = false; });
    co_await _uiManager->ShowUiElement<PauseScreen>(PauseScreen::kLayer);
}

} // namespace game
