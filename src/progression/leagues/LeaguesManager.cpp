/*
 * Builds the player's league records at startup, then keeps them, the unlocks and the selection up
 * to date. Records come from the config and the save, and unlocks from the league points held.
 * Counted plays go back to the database at once.
 */
#include "progression/leagues/LeaguesManager.h"

#include "economy/inventories/InventoriesManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"

namespace game {

class LeaguesManagerInstaller : public ConfiguredInstaller<LeaguesManager, LeaguesConfig, "_leaguesConfig"> {};

REGISTER_TYPES(LeaguesManager, LeaguesManagerInstaller);

void LeaguesManager::Construct(std::shared_ptr<LeaguesConfig> leaguesConfig, DatabaseManager& databaseManager,
                               InventoriesManager& inventoriesManager)
{
    _leaguesConfig = std::move(leaguesConfig);
    _databaseManager = &databaseManager;
    _inventoriesManager = &inventoriesManager;
}

void LeaguesManager::Initialize()
{
    // Selected first as a fallback: if no league turns out to be unlocked,
    // SelectLastUnlockedLeague changes nothing and this choice stands.
    SelectLeague(_leaguesConfig->LeaguesDatas().front()->Id());
    RestoreInfos();
    // Needs the restored records, and must come before the last unlocked league is picked, or
    // leagues opened just now would be passed over.
    UnlockLeagues();
    SelectLastUnlockedLeague();
    ProvideLeaguesInfosToDatabase();
    _inventoriesManager->OnItemAdded.Subscribe(this, &LeaguesManager::OnItemAddedHandler);
}

void LeaguesManager::SelectLeague(std::string leagueId)
{
    if (leagueId.empty() || leagueId == _selectedLeagueId)
        return;
    _selectedLeagueId = std::move(leagueId);
    // Raised once the member holds the new id, so listeners that ask for the selected league get
    // the new one. The parameter has been moved from by then.
    OnSelectedLeagueChanged.Raise(_selectedLeagueId);
}

void LeaguesManager::SelectLastUnlockedLeague()
{
    std::string last;
    // The records follow the ladder, so the last match is the highest: with A and C unlocked and B
    // locked, C is selected.
    for (const auto& [id, info] : _leaguesInfos) {
        if (info->IsUnlocked())
            last = id;
    }
    SelectLeague(last);
}

void LeaguesManager::IncreasePlaysAmount(bool isVictory)
{
    GetSelectedLeagueInfo()->IncreasePlaysAmount(isVictory);
    ProvideLeaguesInfosToDatabase();
}

std::shared_ptr<ComplexReward> LeaguesManager::GetPlacementReward(int placement) const
{
    return GetSelectedLeagueData()->PlacementRewards().GetOr(placement);
}

std::shared_ptr<ItemReward> LeaguesManager::GetPointsReward(int placement) const
{
    return GetSelectedLeagueData()->PointsRewards().GetOr(placement);
}

void LeaguesManager::RestoreInfos()
{
    // A blank record for each league fixes the order and the set of ids. Initial records and then
    // saved ones replace these, so the save wins.
    for (const std::shared_ptr<LeagueData>& league : _leaguesConfig->LeaguesDatas())
        _leaguesInfos[league->Id()] = Make<LeagueInfo>(league->Id());

    const auto replace = [this](const std::string& id, const std::shared_ptr<LeagueInfo>& info) {
        // An id that is no longer in the ladder is dropped here, and so is a null saved record.
        if (info && _leaguesInfos.contains(id))
            _leaguesInfos[id] = info;
    };
    for (const std::shared_ptr<LeagueInfo>& initial : _leaguesConfig->InitialLeaguesInfos())
        replace(initial->Id(), initial);
    for (const auto& [id, saved] : _databaseManager->Load<Infos>(_leaguesConfig->DatabaseKey()).value_or(Infos())) {
        if (saved)
            saved->KeepCountsWithinPlay(_leaguesConfig->DatabaseKey());
        replace(id, saved);
    }
}

void LeaguesManager::UnlockLeagues()
{
    const Ref<Item> points = _inventoriesManager->GetItem(_leaguesConfig->LeaguePointItemId());
    for (const auto& [id, info] : _leaguesInfos) {
        // Without the item the points count as 0. With 120 points and thresholds of 0, 100 and
        // 250, the first two leagues unlock. Nothing is locked again when points are spent.
        if ((points ? points->Amount() : 0) >= GetLeagueData(id)->PointsToUnlock())
            info->SetUnlocked(true);
    }
}

void LeaguesManager::OnItemAddedHandler(const std::string&, const std::string& itemId, int)
{
    // The amount added is not used: UnlockLeagues reads the current total itself.
    if (itemId == _leaguesConfig->LeaguePointItemId())
        UnlockLeagues();
}

void LeaguesManager::ProvideLeaguesInfosToDatabase()
{
    _databaseManager->SaveByQueue(_leaguesConfig->DatabaseKey(), _leaguesInfos);
}

} // namespace game
