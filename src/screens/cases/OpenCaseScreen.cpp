/*
 * Hands the reward status to the behaviours controller and then executes it, in that order, so
 * that the controller has the status before it runs.
 */
#include "screens/cases/OpenCaseScreen.h"

#include "economy/cases/CaseRewardHandler.h"
#include "engine/Core.h"
#include "interface/behaviours/BehavioursController.h"

namespace game {

REGISTER_TYPES(OpenCaseScreen);

void OpenCaseScreen::Describe(TypeBuilder<OpenCaseScreen>& type)
{
    type.Field("_behavioursController", &OpenCaseScreen::_behavioursController);
}

void OpenCaseScreen::Initialize(Ref<CaseRewardStatus> rewardStatus)
{
    _behavioursController->Initialize(rewardStatus);
    _behavioursController->Execute();
}

} // namespace game
