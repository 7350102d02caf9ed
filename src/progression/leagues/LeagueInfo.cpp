/*
 * Counts plays and victories in one league and lists the fields that go into the save.
 */
#include "progression/leagues/LeagueInfo.h"

#include "frame/utilities/SavedNumbers.h"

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
    // A victory counts as a play as well, so this keeps victories from overtaking plays.
    if (isVictory)
        ++_victoriesAmount;
}

void LeagueInfo::KeepCountsWithinPlay(std::string_view key)
{
    // The plays come first, since their corrected count is the upper limit for the victories:
    // beside 3 plays, 5 saved victories are over it.
    _totalPlaysAmount =
        KeepSavedWithin(_totalPlaysAmount, 0, kMostCountedInPlay, key, fmt::format("the plays in \"{}\"", _id));
    _victoriesAmount =
        KeepSavedWithin(_victoriesAmount, 0, _totalPlaysAmount, key, fmt::format("the victories in \"{}\"", _id));
}

} // namespace game
