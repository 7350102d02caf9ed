/*
 * Declares the pause screen, which builds on the skills overview, and the component that opens it
 * when the application is paused or quits.
 */
#pragma once

#include "screens/pause/SkillsScreen.h"

namespace game {

class GameplayManager;
class LevelsManager;
class LoadingManager;

/// The skills overview with the battle stopped, and a way home that asks first.
class PauseScreen : public SkillsScreen {
public:
    static constexpr int kLayer = 6;

    static void Describe(TypeBuilder<PauseScreen>& type);
    void Construct(LoadingManager& loadingManager, LevelsManager& levelsManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    // SkillsScreen::OnDisable calls this to make the card screens visible again. The pause screen
    // leaves them as they are.
    void ShowGachaScreen() override {}

    void ShowQuitConfirmation() { _quitConfirmPanel->GetGameObject()->SetActive(true); }
    void HideQuitConfirmation() { _quitConfirmPanel->GetGameObject()->SetActive(false); }
    Async<> OnQuitHandler();

    Ref<Button> _homeButton;
    Ref<Transform> _quitConfirmPanel;
    Ref<Button> _quitButton;
    Ref<Button> _cancelQuitButton;
    LoadingManager* _loadingManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    // Set by the first confirmed quit and cleared when the screen is enabled.
    bool _isQuitting = false;
};

/// Pauses a running battle when the player leaves the game.
class PauseController : public Component {
public:
    void Construct(UiManager& uiManager, GameplayManager& gameplayManager);

    Async<> Pause();

private:
    // The argument is ignored, so the call is made for both of its values; Pause itself decides
    // whether there is a battle to stop.
    void OnApplicationPause(bool) override { Pause().Forget(); }
    void OnApplicationQuit() override { Pause().Forget(); }

    UiManager* _uiManager = nullptr;
    GameplayManager* _gameplayManager = nullptr;
    // True while the pause screen is being shown, to keep a second call from opening another.
    bool _isLoading = false;
};

} // namespace game
