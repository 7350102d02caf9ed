/*
 * Answers formula queries with the player's level progress, real or predicted. Each node resolves
 * a manager from the query when it is asked and keeps nothing, so a formula follows the manager's
 * present value.
 */
#include "battle/levels/LevelFormulaNodes.h"

#include "battle/levels/LevelsManager.h"
#include "battle/units/UnitsManager.h"

namespace game {

REGISTER_TYPES(GetLastestLevel, GetSelectedLevel, GetTotalLevel, GetTotalFromSelectedLevel, GetLoopStartPredictedLevel,
               GetLoopStepPredictedLevel);

float GetLastestLevel::RawValue(const FormulaQuery& query) const
{
    // A float holds whole numbers exactly up to 16,777,216.
    return static_cast<float>(query.Resolve<LevelsManager>().LatestLevel());
}

float GetSelectedLevel::RawValue(const FormulaQuery& query) const
{
    return static_cast<float>(query.Resolve<LevelsManager>().SelectedLevel());
}

float GetTotalLevel::RawValue(const FormulaQuery& query) const
{
    return static_cast<float>(query.Resolve<LevelsManager>().LastTotalLevel());
}

float GetTotalFromSelectedLevel::RawValue(const FormulaQuery& query) const
{
    return static_cast<float>(query.Resolve<LevelsManager>().GetTotalLevelFromSelected());
}

// This node and the next one ask UnitsManager, not LevelsManager, so the query must be able to
// resolve both managers.
float GetLoopStartPredictedLevel::RawValue(const FormulaQuery& query) const
{
    return static_cast<float>(query.Resolve<UnitsManager>().LoopStartPredictedLevel());
}

float GetLoopStepPredictedLevel::RawValue(const FormulaQuery& query) const
{
    return static_cast<float>(query.Resolve<UnitsManager>().LoopStepLevelPredicted());
}

} // namespace game
