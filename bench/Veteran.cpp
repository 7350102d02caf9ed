/*
 * Plays whole battles for the benchmarks. Event subscriptions made in the constructor write the
 * outcome to `_hasWon`, and `Fight` claims unlocks, raises upgrades, starts a battle and lets a
 * touch player act until that outcome is set. It returns with the result still on screen, so a
 * caller that wants another battle leaves the result first.
 */
#include "Veteran.h"

#include "battle/events/GameEvents.h"
#include "battle/levels/LevelsManager.h"
#include "economy/purchases/Prices.h"
#include "economy/talents/TalentsManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "frame/events/EventsManager.h"
#include "support/game/TouchPlayer.h"

namespace game {

constexpr float kResultPatience = 30; // seconds

Veteran::Veteran(int level, DriverSettings settings) : MenuGame(SavedGame::AtLevel(level), std::move(settings))
{
    EventsManager& events = Get<EventsManager>();
    events.Subscribe<GameWonEvent>(&events, [this] { _hasWon = true; });
    events.Subscribe<GameLostEvent>(&events, [this] { _hasWon = false; });
    WaitForMenu();
}

bool Veteran::Fight()
{
    ClaimUnlocks();
    CatchUpOnUpgrades();
    // Without this, the outcome of an earlier fight would end the wait below at once.
    _hasWon.reset();
    StartBattle();
    TouchPlayer player(*this);
    player.PlayUntil([this] { return _hasWon.has_value(); });
    player.PlayUntil([this] { return IsVisible("Continue"); }, kResultPatience);
    return *_hasWon;
}

void Veteran::CatchUpOnUpgrades()
{
    const int level = Get<LevelsManager>().LastTotalLevel();
    UpgradeManager& upgrades = Get<UpgradeManager>();
    for (const std::string& key : upgrades.GetUpgradesKeys()) {
        const bool isGeneral = key == Get<TalentsManager>().GeneralCharacteristicUpgradeKey();
        // At level 12 the general upgrade is asked for level 24 and the others for 1 + 12 / 3 = 5.
        Await(upgrades.TryUpgrade(key, isGeneral ? level * 2 : 1 + level / 3, Make<VoidPrice>()));
    }
}

} // namespace game
