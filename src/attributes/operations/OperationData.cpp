/*
 * Turns one configured operation into an `OperationInfo`, the runtime record that controllers put
 * in force. `GetOperationInfo` settles the amount, the duration and, for `Add`, the attribute to
 * insert at that moment, from the configuration or from the origin's bag. Numbers that the origin
 * cannot supply become 0. The configuration is only read, so one operation can be applied to many
 * units.
 */
#include "attributes/operations/OperationData.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/NumberAttributes.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

Ref<IAttribute> FindIn(Ref<IAttributable> origin, const TaggedAttribute& place)
{
    // Both checks come before the lookup, because the origin may be null and the place may name no
    // attribute.
    return origin && place.attribute ? origin->GetAttribute(place.tag, *place.attribute) : nullptr;
}

float NumberIn(Ref<IAttributable> origin, const TaggedAttribute& place)
{
    // No number counts as 0. As a duration, that makes an operation that is not constant count as
    // expired from the start.
    return NumberOf(FindIn(origin, place).Get()).value_or(0.0f);
}

} // namespace

void OperationData::Describe(TypeBuilder<OperationData>& type)
{
    type.Field("_id", &OperationData::_id)
        .Field("_operationGroup", &OperationData::_operationGroup)
        .Field("_tag", &OperationData::_tag)
        .Field("_attribute", &OperationData::_attribute)
        .Field("_operationType", &OperationData::_operationType)
        .Field("_isSpecificValue", &OperationData::_isSpecificValue)
        .Field("_specificValue", &OperationData::_specificValue)
        .Field("_takeValueFromOrigin", &OperationData::_takeValueFromOrigin)
        .Field("_valueAttribute", &OperationData::_valueAttribute)
        .Field("_isSpecificDuration", &OperationData::_isSpecificDuration)
        .Field("_specificDuration", &OperationData::_specificDuration)
        .Field("_isConstant", &OperationData::_isConstant)
        .Field("_durationAttribute", &OperationData::_durationAttribute);
}

OperationData::OperationData(std::string id, std::string operationGroup, TaggedAttribute target,
                             OperationType operationType, bool isSpecificValue, float specificValue,
                             bool takeValueFromOrigin, TaggedAttribute valueAttribute, bool isSpecificDuration,
                             float specificDuration, bool isConstant, TaggedAttribute durationAttribute)
    : _id(std::move(id)),
      _operationGroup(std::move(operationGroup)),
      _tag(target.tag),
      _attribute(std::move(target.attribute)),
      _operationType(operationType),
      _isSpecificValue(isSpecificValue),
      _specificValue(specificValue),
      _takeValueFromOrigin(takeValueFromOrigin),
      _valueAttribute(std::move(valueAttribute)),
      _isSpecificDuration(isSpecificDuration),
      _specificDuration(specificDuration),
      _isConstant(isConstant),
      _durationAttribute(std::move(durationAttribute))
{}

std::shared_ptr<OperationInfo> OperationData::GetOperationInfo(std::string setId, SelectionBehavior selectionBehavior,
                                                               Ref<IAttributable> origin) const
{
    // For `Add` the target carries the very instance to insert; otherwise the configured attribute
    // just says which one is meant.
    const TaggedAttribute target{_tag, AddOperation() ? AttributeToInsert(origin) : _attribute};
    // The info gets the set's id, not `_id`, so that removal by set id reaches every operation
    // made from the set.
    return std::make_shared<OperationInfo>(std::move(setId), target, _operationType, selectionBehavior,
                                           GetValue(origin), _isConstant, GetDuration(origin), _operationGroup);
}

// The result is fixed once it is in an info: with `_isSpecificValue` off and 8 in the origin's
// attribute, the info keeps 8 even if that attribute later changes.
float OperationData::GetValue(Ref<IAttributable> origin) const
{
    // `Add` and `Remove` act on the attribute as a whole, so a configured amount is ignored.
    if (!IsMathOperation())
        return 0.0f;
    return _isSpecificValue ? _specificValue : NumberIn(origin, _valueAttribute);
}

float OperationData::GetDuration(Ref<IAttributable> origin) const
{
    if (RemoveOperation())
        return 0.0f;
    return _isSpecificDuration ? _specificDuration : NumberIn(origin, _durationAttribute);
}

std::shared_ptr<IAttribute> OperationData::AttributeToInsert(Ref<IAttributable> origin) const
{
    // The search is under `StatusesTag` whatever `_tag` is, since `_tag` tells where the attribute
    // goes, not where it comes from.
    const Ref<IAttribute> own = _takeValueFromOrigin ? FindIn(origin, {StatusesTag(), _attribute}) : nullptr;
    // The origin's own instance is handed over as it is, while the configured one is copied so
    // that units do not share it.
    return own ? Share(own) : Ref(_attribute)->CopyInstance();
}

} // namespace game
