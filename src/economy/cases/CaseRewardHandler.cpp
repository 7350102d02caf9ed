/*
 * Opens the case that a CaseReward names and keeps what it dropped as a new status object, leaving
 * earlier ones unchanged.
 */
#include "economy/cases/CaseRewardHandler.h"

#include "economy/cases/CasesManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(CaseRewardHandler);

Async<bool> CaseRewardHandler::TryReceive(std::shared_ptr<IReward> reward)
{
    const auto bought = Cast<CaseReward>(reward);
    // Any other reward leaves the last status alone and yields false.
    if (bought)
        _lastStatus = Make<CaseRewardStatus>(bought->CaseId(), _casesManager->OpenPurchasedCase(bought->CaseId()));
    co_return bought != nullptr;
}

} // namespace game
