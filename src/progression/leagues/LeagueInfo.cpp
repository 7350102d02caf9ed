#include "progression/leagues/LeagueInfo.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Leagues", LeagueInfo);

void LeagueInfo::Describe(TypeBuilder<LeagueInfo>& type)
{
    type.Saved("_id", &LeagueInfo::_id)
        .Saved("_isUnlocked", &LeagueInfo::_isUnlocked)
        .Saved("_victoriesAmount", &LeagueInfo::_victoriesAmount)
        .Saved("_totalPlaysAmount", &LeagueInfo::_totalPlaysAmount);
}

void LeagueInfo::IncreasePlaysAmount(bool isVictory)
{
    ++_totalPlaysAmount;
    if (isVictory)
        ++_victoriesAmount;
}

} // namespace game
