/*
 * Joins the fixed description of each league, kept in LeaguesConfig, with the player's changing
 * record of it, under the same id. The selected id ties the two together: the selected info, data
 * and rewards are all looked up from it. Construct must come first, then Initialize, which fills
 * the records and makes the first selection.
 */
#pragma once

#include "engine/inject/EntryPoints.h"
#include "progression/leagues/LeaguesConfig.h"

namespace game {

class DatabaseManager;
class InventoriesManager;

/// Keeps the player's record in each league, unlocks leagues as league points arrive, and keeps one selected.
class LeaguesManager : public IInitializable {
public:
    using Infos = OrderedMap<std::string, std::shared_ptr<LeagueInfo>>;

    void Construct(std::shared_ptr<LeaguesConfig> leaguesConfig, DatabaseManager& databaseManager,
                   InventoriesManager& inventoriesManager);
    void Initialize() override;

    const Infos& LeaguesInfos() const { return _leaguesInfos; }
    Ref<LeagueInfo> GetLeagueInfo(std::string_view leagueId) const { return _leaguesInfos.GetOr(leagueId); }
    Ref<LeagueData> GetLeagueData(std::string_view leagueId) const { return _leaguesConfig->GetLeagueData(leagueId); }

    const std::string& SelectedLeagueId() const { return _selectedLeagueId; }
    Ref<LeagueInfo> GetSelectedLeagueInfo() const { return GetLeagueInfo(_selectedLeagueId); }
    Ref<LeagueData> GetSelectedLeagueData() const { return GetLeagueData(_selectedLeagueId); }

    /// The league need not be unlocked. An empty id changes nothing.
    void SelectLeague(std::string leagueId);
    // Moves one rung whether or not that league is unlocked. On the top rung the next id is empty,
    // so the selection stays and no event is raised.
    void SelectNextLeague() { SelectLeague(_leaguesConfig->GetNextLeagueId(_selectedLeagueId)); }
    void SelectPreviousLeague() { SelectLeague(_leaguesConfig->GetPreviousLeagueId(_selectedLeagueId)); }
    void SelectLastUnlockedLeague();

    /// These concern the selected league.
    void IncreasePlaysAmount(bool isVictory);
    std::shared_ptr<ComplexReward> GetPlacementReward(int placement) const;
    std::shared_ptr<ItemReward> GetPointsReward(int placement) const;

    // Carries the new id, and is not raised when the same league is selected again.
    Event<std::string> OnSelectedLeagueChanged;

private:
    void RestoreInfos();
    void UnlockLeagues();
    void OnItemAddedHandler(const std::string& inventoryId, const std::string& itemId, int amount);
    void ProvideLeaguesInfosToDatabase();

    std::shared_ptr<LeaguesConfig> _leaguesConfig;
    // Borrowed from Construct's references and not owned, so both managers must outlive their use
    // here.
    DatabaseManager* _databaseManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    Infos _leaguesInfos; // in the ladder's order
    // Empty until Initialize, so the calls that concern the selected league have to wait for it.
    std::string _selectedLeagueId;
};

} // namespace game
