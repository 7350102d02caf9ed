/*
 * Brings up the main menu as one coroutine that Awake starts and nobody awaits. It waits for the
 * managers, lets the delay pass, shows the menu or the avatar choice, then the first unlock not
 * yet shown. The loading screen goes last, so that it stays up until those screens are there.
 */
#include "screens/menu/MainMenuController.h"

#include "economy/gacha/GachaManager.h"
#include "frame/Constants.h"
#include "frame/saves/DatabaseManager.h"
#include "interface/elements/UiManager.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/startup/GenderSelectionScreen.h"
#include "screens/startup/LoadingScreen.h"
#include "screens/unlock/UnlockScreen.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kOpenDelay = 3; // seconds of game time
constexpr int kMenuLayer = 5;
constexpr int kAvatarLayer = 6;
constexpr int kUnlockLayer = 9;

} // namespace

REGISTER_TYPES(MainMenuController);

void MainMenuController::Construct(UiManager& uiManager, DatabaseManager& databaseManager, GachaManager& gachaManager)
{
    _uiManager = &uiManager;
    _databaseManager = &databaseManager;
    _gachaManager = &gachaManager;
}

void MainMenuController::OnDisable()
{
    // The component can be disabled before Construct has run.
    if (_uiManager)
        _uiManager->HideAllUiElements<MainMenuScreen>();
}

Async<> MainMenuController::Open()
{
    // Awake may come before Construct. Construct sets all three managers in one go, so testing one
    // of them is enough.
    while (!_uiManager)
        co_await NextFrame();
    co_await Delay(kOpenDelay);
    if (_databaseManager->Contain(Constants::AvatarKey))
        co_await _uiManager->ShowUiElement<MainMenuScreen>(kMenuLayer);
    else
        co_await _uiManager->ShowUiElement<GenderSelectionScreen>(kAvatarLayer);
    co_await ShowNextUnlock();
    _uiManager->HideAllUiElements<LoadingScreen>();
    Time::SetScale(1);
}

Async<> MainMenuController::ShowNextUnlock()
{
    const auto& unlocks = _gachaManager->GachaUnlockShown();
    const auto next = std::ranges::find_if(unlocks, [](const auto& unlock) { return !unlock.second; });
    // An empty id also ends the search; later entries are not tried.
    if (next == unlocks.end() || next->first.empty())
        co_return;
    // A copy, so that the id does not depend on the manager's collection staying unchanged during
    // the wait below.
    const std::string gachaId = next->first;
    const Ref<UnlockScreen> screen = co_await _uiManager->ShowUiElement<UnlockScreen>(kUnlockLayer);
    screen->Initialize(gachaId);
}

} // namespace game
