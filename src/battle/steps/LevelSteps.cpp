/*
 * Each step passes its request on to the levels manager, which the base class receives in
 * Construct and which has to be there before Run.
 */
#include "battle/steps/LevelSteps.h"

#include "battle/levels/LevelsManager.h"

namespace game {

REGISTER_TYPES(LevelProgressBehaviour, SelectLevelBehaviour, IncreaseLevelBehaviour, IncreaseLevelSequenceBehaviour);

void LevelProgressBehaviour::Construct(LevelsManager& levelsManager)
{
    _levelsManager = &levelsManager;
}

void SelectLevelBehaviour::Describe(TypeBuilder<SelectLevelBehaviour>& type)
{
    type.Field("_level", &SelectLevelBehaviour::_level).Shorthand("_level");
}

void SelectLevelBehaviour::Run()
{
    _levelsManager->SelectLevelFromTotalLevel(_level);
}

void IncreaseLevelBehaviour::Run()
{
    // With level 7 the latest, winning 7 moves on, while a replay of 3 changes nothing.
    if (_levelsManager->LatestLevel() == _levelsManager->SelectedLevel())
        _levelsManager->IncreaseLevel();
}

void IncreaseLevelSequenceBehaviour::Describe(TypeBuilder<IncreaseLevelSequenceBehaviour>& type)
{
    type.Field("_sequencesId", &IncreaseLevelSequenceBehaviour::_sequencesId).Shorthand("_sequencesId");
}

void IncreaseLevelSequenceBehaviour::Run()
{
    // Moves the named sequence without checking for a replay, unlike IncreaseLevelBehaviour.
    _levelsManager->IncreaseLevel(_sequencesId);
    _levelsManager->SetFirstComplete();
}

} // namespace game
