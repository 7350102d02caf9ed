/*
 * Moves the game between menu and battle by taps, waiting for the screens that follow. `EndBattle`
 * fires the result event itself, and `LeaveResult` then leads back to the menu. `Balance` and
 * `Give` go straight to the inventories.
 */
#include "support/game/MenuGame.h"

#include "battle/events/GameEvents.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/Item.h"
#include "frame/events/EventsManager.h"
#include "screens/cards/GachaContainer.h"
#include "screens/cards/GachaScreen.h"
#include "screens/menu/MainMenuScreen.h"
#include "screens/startup/LoadingScreen.h"
#include "screens/unlock/UnlockScreen.h"

namespace game {

void MenuGame::WaitForMenu()
{
    // The menu can exist while the loading screen is still up, so both are checked.
    RunUntil([this] { return Find<MainMenuScreen>() && !Find<LoadingScreen>(); }, "the main menu");
}

void MenuGame::StartBattle()
{
    Tap("Home Panel/Start");
    WaitFor<GachaScreen>();
}

void MenuGame::EndBattle(bool isWon)
{
    // Repeats while a choice of cards is up; the waits let the cards appear and then the screen
    // go.
    while (Find<GachaScreen>()) {
        RunSeconds(2);
        Tap(Find<GachaContainer>());
        RunSeconds(1.5f);
    }
    if (isWon)
        Get<EventsManager>().Fire(GameWonEvent());
    else
        Get<EventsManager>().Fire(GameLostEvent());
}

void MenuGame::LeaveResult()
{
    WaitFor("Continue");
    RunSeconds(0.6f);
    Tap("Continue");
    WaitForMenu();
}

void MenuGame::ClaimUnlocks()
{
    // Looks again a second after each claim, as another unlock may follow.
    for (RunSeconds(1); Find<UnlockScreen>(); RunSeconds(1)) {
        // The reveal takes a moment before the button answers.
        RunSeconds(3);
        Tap("Claim");
    }
}

int MenuGame::Balance(const std::string& itemId) const
{
    return Get<InventoriesManager>().GetItem(itemId)->Amount();
}

void MenuGame::Give(const std::string& itemId, int amount)
{
    Get<InventoriesManager>().AddItem(itemId, amount);
}

} // namespace game
