/*
 * Declares a developer screen and the button that opens it. Both are handed their managers by
 * reference through Construct and keep them as raw pointers, which own nothing and are null until
 * then. Construct therefore has to come before any use, and the managers have to outlive both
 * objects.
 */
#pragma once

#include "interface/buttons/Button.h"

namespace engine {
class Text;
}

namespace game {

class DatabaseManager;
class DataManager;
class EventsManager;
class InventoriesManager;
class PlayerLevelController;
class UiManager;

/// Stops the game and lets a developer set its speed, win, level up, take currency or wipe the saves.
class CheatScreen : public AbstractScreen {
public:
    static constexpr int kLayer = 10;

    static void Describe(TypeBuilder<CheatScreen>& type);
    void Construct(DataManager& dataManager, EventsManager& eventsManager, UiManager& uiManager,
                   InventoriesManager& inventoriesManager, DatabaseManager& databaseManager);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SelectTimeScale(float scale);
    void UpdateTimeScaleText();
    void UpdateTimeScaleButtonStates();
    void Win();
    void LevelUp();
    void Grant(const std::string& itemId, int amount);
    void Close();

    // Pairs each of the three speed buttons with a time scale, so that code can loop over them
    // instead of naming each one.
    std::array<std::pair<Ref<Button>, float>, 3> SpeedButtons() const;

    Ref<Button> _closeButton;
    Ref<Button> _levelUpButton;
    Ref<Button> _timeScaleZeroButton;
    Ref<Button> _timeScaleOneButton;
    Ref<Button> _timeScaleThreeButton;
    Ref<Text> _timeScaleInfoText;
    Ref<Button> _winButton;
    Ref<Button> _addCoinsButton;
    Ref<Button> _addTokensButton;
    Ref<Button> _clearSavesButton;
    int _coinsAmount = 200;
    int _tokensAmount = 200;
    UiManager* _uiManager = nullptr;
    EventsManager* _eventsManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    DataManager* _dataManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    Ref<PlayerLevelController> _playerLevelController; // only in a battle
    // Both scales start at 1, so neither holds a stopped game before a choice is made.
    float _previousTimeScale = 1;
    float _selectedTimeScale = 1;
};

/// Opens the cheat screen.
class CheatButton : public Button {
public:
    void Construct(UiManager& uiManager) { _uiManager = &uiManager; }

    void PointerClick(const InputData& data) override;

private:
    Async<> Open();

    UiManager* _uiManager = nullptr;
    // Open is asynchronous, so another click can arrive while an earlier one is still under way.
    bool _isLoading = false;
};

} // namespace game
