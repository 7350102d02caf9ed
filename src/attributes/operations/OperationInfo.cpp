/*
 * Builds the record of one operation in force, and gives it an identity and an equality rule.
 */
#include "attributes/operations/OperationInfo.h"

#include "frame/utilities/Guid.h"

namespace game {

OperationInfo::OperationInfo(std::string id, TaggedAttribute attribute, OperationType operationType,
                             SelectionBehavior selectionBehavior, float value, bool isConstant, float duration,
                             std::string operationGroup)
    : _id(std::move(id)),
      _attribute(std::move(attribute)),
      _operationType(operationType),
      _selectionBehavior(selectionBehavior),
      _value(value),
      _isConstant(isConstant),
      _duration(duration),
      _operationGroup(std::move(operationGroup))
{}

const std::string& OperationInfo::Guid() const
{
    // The id is made on first request and then kept, so infos that nobody asks for one never
    // create it.
    if (_guid.empty())
        _guid = NewGuid();
    return _guid;
}

// Value, target and time left do not count: two operations of one set and group are equal even
// with values 5 and 8.
bool OperationInfo::operator==(const OperationInfo& other) const
{
    return _id == other._id && _operationGroup == other._operationGroup;
}

} // namespace game
