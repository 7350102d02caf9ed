/*
 * Loads the ladder of leagues, checks it, and finds leagues by id or by position. CheckLadder is
 * registered to run after loading and throws if the ladder is empty or an id repeats.
 */
#include "progression/leagues/LeaguesConfig.h"

#include "economy/purchases/Prices.h"
#include "economy/rewards/Rewards.h"

namespace game {
namespace {

// The set only borrows the ids, which the leagues keep alive during the call. Ids must differ
// because a lookup stops at the first match: in a ladder A, B, A the third rung could not be found
// by its id.
template <class T>
void CheckUniqueIds(const std::vector<std::shared_ptr<T>>& leagues)
{
    std::set<std::string_view> ids;
    for (const Ref<T> league : leagues) {
        if (!ids.insert(league->Id()).second)
            throw Error("The league \"{}\" is listed twice", league->Id());
    }
}

} // namespace

REGISTER_TYPES(LeagueData, LeaguesConfig);

void LeagueData::Describe(TypeBuilder<LeagueData>& type)
{
    type.Field("_id", &LeagueData::_id)
        .Field("_maxPoints", &LeagueData::_maxPoints)
        .Field("_pointsToUnlock", &LeagueData::_pointsToUnlock)
        .Field("_levelsSequence", &LeagueData::_levelsSequence)
        .Field("_entryPrice", &LeagueData::_entryPrice)
        .Field("_placementRewards", &LeagueData::_placementRewards)
        .Field("_pointsRewards", &LeagueData::_pointsRewards);
}

void LeaguesConfig::Describe(TypeBuilder<LeaguesConfig>& type)
{
    type.Field("_databaseKey", &LeaguesConfig::_databaseKey)
        .Field("_leaguePointItemId", &LeaguesConfig::_leaguePointItemId)
        .Field("_initialLeaguesInfos", &LeaguesConfig::_initialLeaguesInfos)
        .Field("_leaguesDatas", &LeaguesConfig::_leaguesDatas)
        .AfterLoad(&LeaguesConfig::CheckLadder);
}

int LeaguesConfig::GetLeagueIndex(std::string_view leagueId) const
{
    const auto found = std::ranges::find(_leaguesDatas, leagueId, &LeagueData::Id);
    return found == _leaguesDatas.end() ? -1 : static_cast<int>(found - _leaguesDatas.begin());
}

Ref<LeagueData> LeaguesConfig::At(int index) const
{
    // Null past either end, so callers can pass on the -1 of an unknown id, or step one beyond the
    // ladder, without a check of their own.
    return index >= 0 && index < std::ssize(_leaguesDatas) ? _leaguesDatas[index] : nullptr;
}

void LeaguesConfig::CheckLadder()
{
    // LeaguesManager::Initialize selects the front of this list, so there must be one. The initial
    // infos may be empty.
    if (_leaguesDatas.empty())
        throw Error("There must be at least one league");
    CheckUniqueIds(_leaguesDatas);
    CheckUniqueIds(_initialLeaguesInfos);
}

} // namespace game
