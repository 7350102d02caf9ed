#pragma once

#include "support/game/GameDriver.h"

namespace game {

/// The shipped game, with the ways into and out of its main menu.
class MenuGame : public GameDriver {
public:
    using GameDriver::GameDriver;

    /// Until the menu is up and the loading screen has gone.
    void WaitForMenu();
    /// Taps "Start" and waits for the battle's first choice of cards.
    void StartBattle();
    /// Picks a card, so that time runs, and then has the battle won or lost on the spot.
    void EndBattle(bool isWon);
    /// Taps the result screen's button once it has appeared.
    void LeaveResult();
    /// Claims each unlock that the menu shows on its return.
    void ClaimUnlocks();

    int Balance(const std::string& itemId) const;
    void Give(const std::string& itemId, int amount);
};

} // namespace game
