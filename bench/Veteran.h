#pragma once

#include "support/game/MenuGame.h"

namespace game {

/// The shipped game, played by touches from its menu, with the upgrades for each level given instead of saved up for.
class Veteran : public MenuGame {
public:
    explicit Veteran(int level, DriverSettings settings = {});

    /// Starts the latest level and plays it until it is won or lost. True for a win.
    bool Fight();

private:
    void CatchUpOnUpgrades();

    std::optional<bool> _hasWon;
};

} // namespace game
