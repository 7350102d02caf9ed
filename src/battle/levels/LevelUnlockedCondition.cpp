/*
 * Compares the last total level with a saved threshold, and checks again whenever the last level
 * changes while it is listening.
 */
#include "battle/levels/LevelUnlockedCondition.h"

#include "battle/levels/LevelsManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Conditions", LevelUnlockedCondition);

void LevelUnlockedCondition::Describe(TypeBuilder<LevelUnlockedCondition>& type)
{
    type.Saved("_level", &LevelUnlockedCondition::_level).Shorthand("_level");
}

bool LevelUnlockedCondition::IsSatisfying() const
{
    // The threshold itself counts: with _level at 10, a total of 9 fails and 10 passes.
    return _levelsManager->LastTotalLevel() >= _level;
}

std::shared_ptr<Condition> LevelUnlockedCondition::CopyInstance() const
{
    const auto copy = CopyFlags<LevelUnlockedCondition>();
    // A further saved field of this class would need its own line here.
    copy->_level = _level;
    return copy;
}

void LevelUnlockedCondition::StartListening()
{
    _levelsManager->OnLastLevelChanged.Subscribe(this, &LevelUnlockedCondition::CheckSatisfying);
}

void LevelUnlockedCondition::StopListening()
{
    _levelsManager->OnLastLevelChanged.UnsubscribeAll(this);
}

} // namespace game
