#pragma once

#include "interface/elements/UiElement.h"

namespace game {

class Button;
class LevelsManager;
class LoadingManager;

/// Everything between battles. Its start button loads the selected level.
class MainMenuScreen : public AbstractScreen {
public:
    static void Describe(TypeBuilder<MainMenuScreen>& type);
    void Construct(LoadingManager& loadingManager, LevelsManager& levelsManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> OnPointerClickHandler();

    Ref<Button> _startButton;
    bool _isLoading = false;
    LoadingManager* _loadingManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
};

/// Screens that are all template.
class InputScreen : public AbstractScreen {};
class InventoryScreen : public AbstractScreen {};
class TaskScreen : public AbstractScreen {};

} // namespace game
