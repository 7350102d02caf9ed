/*
 * Describes an operation set to the type system and builds one from given parts.
 */
#include "attributes/operations/OperationSetData.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(OperationSetData);

void OperationSetData::Describe(TypeBuilder<OperationSetData>& type)
{
    type.Field("_id", &OperationSetData::_id)
        .Field("_selectionBehavior", &OperationSetData::_selectionBehavior)
        .Field("_operationDatas", &OperationSetData::_operationDatas);
}

// Nothing is checked here; while the id is empty, `Id()` answers with the asset's name, and
// immunity and lookup go by that.
OperationSetData::OperationSetData(std::string id, SelectionBehavior selectionBehavior,
                                   std::vector<OperationData> operationDatas)
    : _id(std::move(id)), _selectionBehavior(selectionBehavior), _operationDatas(std::move(operationDatas))
{}

} // namespace game
