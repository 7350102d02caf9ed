/*
 * Describes the lesson data and finds the step after a given one.
 */
#include "progression/tutorial/TutorialConfig.h"

namespace game {

REGISTER_TYPES(TutorialSequence, TutorialConfig);

void TutorialSequence::Describe(TypeBuilder<TutorialSequence>& type)
{
    type.Field("_id", &TutorialSequence::_id).Field("_tutorialSteps", &TutorialSequence::_tutorialSteps);
}

std::string TutorialSequence::GetNextStep(std::string_view id) const
{
    const auto step = std::ranges::find(_tutorialSteps, id);
    // With steps a, b, c: a gives 3 > 1 and so b; c gives 1 > 1 and an unknown id 0 > 1, both
    // empty.
    return _tutorialSteps.end() - step > 1 ? step[1] : std::string();
}

void TutorialConfig::Describe(TypeBuilder<TutorialConfig>& type)
{
    type.Field("_tutorialDatabaseKey", &TutorialConfig::_tutorialDatabaseKey)
        .Field("_tutorialSequences", &TutorialConfig::_tutorialSequences);
}

} // namespace game
