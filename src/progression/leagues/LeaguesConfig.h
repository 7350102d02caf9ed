/*
 * Describes the leagues and how they follow one another. LeaguesConfig holds the rungs in a list,
 * and a league's position there decides which is next or previous. Lookups by id find that
 * position with GetLeagueIndex and read it through At, which turns a position off the ladder into
 * null.
 */
#pragma once

#include "attributes/bag/AttributableAsset.h"
#include "progression/leagues/LeagueInfo.h"

namespace game {

class ComplexReward;
class ItemPrice;
class ItemReward;

/// One rung of the ladder: what unlocks it, what it costs to enter and what it pays.
class LeagueData : public AttributableScriptableData {
public:
    // Keyed by placement, so a league can pay differently for each one.
    template <class Reward>
    using ByPlacement = OrderedMap<int, std::shared_ptr<Reward>>;

    static void Describe(TypeBuilder<LeagueData>& type);

    const std::string& Id() const { return _id; }
    int MaxPoints() const { return _maxPoints; }
    int PointsToUnlock() const { return _pointsToUnlock; }
    const std::string& LevelsSequence() const { return _levelsSequence; }
    const std::shared_ptr<ItemPrice>& EntryPrice() const { return _entryPrice; }
    const ByPlacement<ComplexReward>& PlacementRewards() const { return _placementRewards; }
    const ByPlacement<ItemReward>& PointsRewards() const { return _pointsRewards; }

private:
    std::string _id;
    int _maxPoints = 0;
    // Holding exactly this many league points is enough, and 0 opens the league from the start.
    int _pointsToUnlock = 0;
    std::string _levelsSequence;
    std::shared_ptr<ItemPrice> _entryPrice;
    ByPlacement<ComplexReward> _placementRewards;
    ByPlacement<ItemReward> _pointsRewards;
};

/// The ladder of leagues, lowest first.
class LeaguesConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<LeaguesConfig>& type);

    const std::string& DatabaseKey() const { return _databaseKey; }
    const std::string& LeaguePointItemId() const { return _leaguePointItemId; }
    const std::vector<std::shared_ptr<LeagueInfo>>& InitialLeaguesInfos() const { return _initialLeaguesInfos; }
    const std::vector<std::shared_ptr<LeagueData>>& LeaguesDatas() const { return _leaguesDatas; }

    /// Null, or -1, for an unknown id.
    Ref<LeagueData> GetLeagueData(std::string_view leagueId) const { return At(GetLeagueIndex(leagueId)); }
    int GetLeagueIndex(std::string_view leagueId) const;

    /// Empty past either end. After an unknown id comes the first league.
    std::string GetNextLeagueId(std::string_view leagueId) const { return IdAt(GetLeagueIndex(leagueId) + 1); }
    // The index asked for is -1 before the first league and -2 for an unknown id; both give an
    // empty id.
    std::string GetPreviousLeagueId(std::string_view leagueId) const { return IdAt(GetLeagueIndex(leagueId) - 1); }

private:
    Ref<LeagueData> At(int index) const;
    // LeaguesManager::SelectLeague ignores an empty id, so stepping off the ladder leaves the
    // selection as it is.
    std::string IdAt(int index) const { return At(index) ? At(index)->Id() : std::string(); }
    void CheckLadder();

    // The records of all leagues are saved and loaded together under this one key.
    std::string _databaseKey;
    std::string _leaguePointItemId;
    // Records to start from. A saved record for the same league replaces one of these, and a
    // league found in neither starts blank.
    std::vector<std::shared_ptr<LeagueInfo>> _initialLeaguesInfos;
    std::vector<std::shared_ptr<LeagueData>> _leaguesDatas;
};

} // namespace game
