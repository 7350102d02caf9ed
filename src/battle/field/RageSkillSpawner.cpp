/*
 * Spawns the unit named by _skillId when the component starts and keeps the result. Start does not
 * wait for it, so UnitsController must already be in DataManager by then.
 */
#include "battle/field/RageSkillSpawner.h"

#include "battle/spawning/UnitsController.h"
#include "battle/units/Unit.h"
#include "frame/data/DataManager.h"

namespace game {

REGISTER_TYPES(RageSkillSpawner);

void RageSkillSpawner::Describe(TypeBuilder<RageSkillSpawner>& type)
{
    type.Field("_skillId", &RageSkillSpawner::_skillId);
}

void RageSkillSpawner::Construct(DataManager& dataManager)
{
    _dataManager = &dataManager;
}

Async<> RageSkillSpawner::SpawnSkill()
{
    _rageSkill = co_await _dataManager->GetData<UnitsController>(UnitsController::kDataKey)->SpawnUnit(_skillId);
}

} // namespace game
