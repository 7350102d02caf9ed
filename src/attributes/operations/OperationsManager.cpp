/*
 * Looks operation sets up by id in a configured list.
 */
#include "attributes/operations/OperationsManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(OperationsSetsConfig, OperationsManager, OperationsManagerInstaller);

void OperationsSetsConfig::Describe(TypeBuilder<OperationsSetsConfig>& type)
{
    type.Field("_operationsSets", &OperationsSetsConfig::_operationsSets)
        .Field("_operationsGroups", &OperationsSetsConfig::_operationsGroups);
}

void OperationsManager::Construct(std::shared_ptr<OperationsSetsConfig> operationsSetsConfig)
{
    _operationsSetsConfig = std::move(operationsSetsConfig);
}

// Goes through the list in order on each call, so if two sets share an id, the first one wins.
std::shared_ptr<OperationSetData> OperationsManager::GetOperationSetData(std::string_view id) const
{
    for (const std::shared_ptr<OperationSetData>& set : Ref(_operationsSetsConfig)->OperationsSets()) {
        // Empty entries in the list are skipped. `Id()` may be the asset's name, so a set without
        // an id of its own is found by that.
        if (set && set->Id() == id)
            return set;
    }
    return nullptr;
}

} // namespace game
