/*
 * Lists the saved fields of the talent screen's record and replaces its talents on show.
 */
#include "economy/talents/TalentsData.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Talents", TalentsData);

void TalentsData::Describe(TypeBuilder<TalentsData>& type)
{
    type.Saved("_progressBarOffset", &TalentsData::_progressBarOffset)
        .Saved("_activeTalents", &TalentsData::_activeTalents)
        .Saved("_isFirstTalentReached", &TalentsData::_isFirstTalentReached)
        .Saved("_lastSteps", &TalentsData::_lastSteps);
}

void TalentsData::UpdateActiveTalents(std::vector<std::string> talents)
{
    _activeTalents = std::move(talents);
    // The flag refers to the first talent of the list, so a new list starts with it cleared.
    _isFirstTalentReached = false;
}

} // namespace game
