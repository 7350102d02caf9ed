/*
 * A debug screen that freezes the game while open and offers shortcuts for speed, victory, levels,
 * currency and saves. Enabling it remembers the running time scale, sets time to zero and hooks up
 * the buttons; disabling it unhooks them. A chosen speed is only recorded until the screen is
 * closed, while winning and levelling up set their own scale and leave at once. A separate button
 * opens the screen.
 */
#include "devtools/cheats/CheatScreen.h"

#include "battle/events/GameEvents.h"
#include "battle/experience/PlayerLevelController.h"
#include "devtools/cheats/CurrencyShower.h"
#include "devtools/cheats/SaveWipe.h"
#include "economy/inventories/InventoriesManager.h"
#include "engine/ui/Text.h"
#include "frame/data/DataManager.h"
#include "frame/events/EventsManager.h"
#include "frame/saves/DatabaseManager.h"
#include "interface/elements/UiManager.h"

namespace game {

REGISTER_TYPES(CheatScreen, CheatButton);

void CheatScreen::Describe(TypeBuilder<CheatScreen>& type)
{
    type.Field("_closeButton", &CheatScreen::_closeButton)
        .Field("_levelUpButton", &CheatScreen::_levelUpButton)
        .Field("_timeScaleZeroButton", &CheatScreen::_timeScaleZeroButton)
        .Field("_timeScaleOneButton", &CheatScreen::_timeScaleOneButton)
        .Field("_timeScaleThreeButton", &CheatScreen::_timeScaleThreeButton)
        .Field("_timeScaleInfoText", &CheatScreen::_timeScaleInfoText)
        .Field("_winButton", &CheatScreen::_winButton)
        .Field("_addCoinsButton", &CheatScreen::_addCoinsButton)
        .Field("_addTokensButton", &CheatScreen::_addTokensButton)
        .Field("_clearSavesButton", &CheatScreen::_clearSavesButton)
        .Field("_coinsAmount", &CheatScreen::_coinsAmount)
        .Field("_tokensAmount", &CheatScreen::_tokensAmount);
}

void CheatScreen::Construct(DataManager& dataManager, EventsManager& eventsManager, UiManager& uiManager,
                            InventoriesManager& inventoriesManager, DatabaseManager& databaseManager)
{
    _dataManager = &dataManager;
    _eventsManager = &eventsManager;
    _uiManager = &uiManager;
    _inventoriesManager = &inventoriesManager;
    _databaseManager = &databaseManager;
}

void CheatScreen::OnEnable()
{
    AbstractScreen::OnEnable();
    // Looked up afresh each time the screen is enabled; Win and LevelUp do nothing while it is
    // null.
    _playerLevelController = _dataManager->GetData<PlayerLevelController>("Player Level Controller");

    for (const auto& [button, scale] : SpeedButtons())
        button->OnPointerClick.Subscribe(this, [this, scale] { SelectTimeScale(scale); });
    _winButton->OnPointerClick.Subscribe(this, &CheatScreen::Win);
    _levelUpButton->OnPointerClick.Subscribe(this, &CheatScreen::LevelUp);
    _addCoinsButton->OnPointerClick.Subscribe(this, [this] { Grant("Coins", _coinsAmount); });
    _addTokensButton->OnPointerClick.Subscribe(this, [this] { Grant("Token", _tokensAmount); });
    _clearSavesButton->OnPointerClick.Subscribe(this, [this] { WipeSaves(*_databaseManager); });
    _closeButton->OnPointerClick.Subscribe(this, &CheatScreen::Close);

    // The running scale must be read before time is frozen, or zero would be remembered as the
    // previous speed. It also becomes the initial selection, so closing without a choice restores
    // it: opened at 1, the game drops to 0 and returns to 1.
    _previousTimeScale = Time::Scale();
    Time::SetScale(0);
    SelectTimeScale(_previousTimeScale);
}

void CheatScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    // Covers the same nine buttons that OnEnable subscribes. One left out would keep its handler
    // and run it twice per click after the screen is next enabled.
    for (const Ref<Button>& button :
         {_timeScaleZeroButton, _timeScaleOneButton, _timeScaleThreeButton, _winButton, _levelUpButton, _addCoinsButton,
          _addTokensButton, _clearSavesButton, _closeButton})
        button->OnPointerClick.UnsubscribeAll(this);
}

// Changes only the record and the display; the game stays frozen until Close applies the scale.
// Picking 3 and then 1 therefore closes at 1.
void CheatScreen::SelectTimeScale(float scale)
{
    _selectedTimeScale = scale;
    UpdateTimeScaleText();
    UpdateTimeScaleButtonStates();
}

void CheatScreen::UpdateTimeScaleText()
{
    _timeScaleInfoText->SetText(
        fmt::format("Previous TimeScale: {:.1f}\nSelected TimeScale: {:.1f}", _previousTimeScale, _selectedTimeScale));
}

void CheatScreen::UpdateTimeScaleButtonStates()
{
    // Locks the button of the selected speed and frees the others. A scale that matches none, such
    // as 2, leaves all three active.
    for (const auto& [button, scale] : SpeedButtons())
        button->SetState(Approximately(scale, _selectedTimeScale) ? ButtonState::Lock : ButtonState::Active);
}

void CheatScreen::Win()
{
    if (!_playerLevelController)
        return;
    // The scale returns to 1 before the event fires, so its handlers do not start in frozen time.
    // Both the previous and the selected speed are ignored.
    Time::SetScale(1);
    _eventsManager->Fire(GameWonEvent{});
    _uiManager->HideAllUiElements<CheatScreen>();
}

void CheatScreen::LevelUp()
{
    if (!_playerLevelController)
        return;
    // Returns to the speed from before the screen opened, dropping any selection: opened at 1 with
    // 3 picked, the game resumes at 1.
    Time::SetScale(_previousTimeScale);
    _playerLevelController->ForceLevelUp(false);
    _uiManager->HideAllUiElements<CheatScreen>();
}

// Leaves the screen open and time frozen, so a grant can be repeated; the shower runs on without
// being awaited.
void CheatScreen::Grant(const std::string& itemId, int amount)
{
    ShowerCurrency(_inventoriesManager, itemId, amount, GetTransform()).Forget();
}

void CheatScreen::Close()
{
    Time::SetScale(_selectedTimeScale);
    _uiManager->HideAllUiElements<CheatScreen>();
}

std::array<std::pair<Ref<Button>, float>, 3> CheatScreen::SpeedButtons() const
{
    // The one table of speeds, used both to subscribe the buttons and to choose which is locked,
    // so the two cannot disagree.
    return {{{_timeScaleZeroButton, 0.0f}, {_timeScaleOneButton, 1.0f}, {_timeScaleThreeButton, 3.0f}}};
}

void CheatButton::PointerClick(const InputData&)
{
    // Clicks are dropped while an earlier one is still bringing the screen up, which prevents a
    // second request.
    if (!_isLoading)
        Open().Forget();
}

Async<> CheatButton::Open()
{
    _isLoading = true;
    co_await _uiManager->ShowUiElement<CheatScreen>(CheatScreen::kLayer);
    _isLoading = false;
}

} // namespace game
