/*
 * Looks up the contract of a case id and spawns an instance of it under the given parent.
 */
#include "economy/cases/CasesFactory.h"

#include "frame/assets/AssetsManager.h"

namespace game {

REGISTER_TYPES(CasesFactory);

void CasesFactory::Describe(TypeBuilder<CasesFactory>& type)
{
    type.Field("_casesContracts", &CasesFactory::_casesContracts);
}

Async<Ref<CaseInstance>> CasesFactory::Get(std::string caseId, Ref<Transform> parent)
{
    const auto contract = _casesContracts.GetOr(CaseKey(caseId));
    // Leaves before the assets manager is involved, so an unknown id requests nothing.
    if (!contract)
        co_return nullptr;
    _assetsManager->EnqueueContract(contract);
    co_return co_await _assetsManager->GetAsset<CaseInstance>(contract, parent);
}

} // namespace game
