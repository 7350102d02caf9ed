#pragma once

#include "attributes/operations/OperationInfo.h"

namespace game {

class IAttributable;

/// One configured operation of a set. Its value, its duration and what it inserts may come from an origin: the bag of
/// whoever causes it, which may be null.
class OperationData {
public:
    static void Describe(TypeBuilder<OperationData>& type);

    OperationData() = default;
    OperationData(std::string id, std::string operationGroup, TaggedAttribute target, OperationType operationType,
                  bool isSpecificValue, float specificValue, bool takeValueFromOrigin, TaggedAttribute valueAttribute,
                  bool isSpecificDuration, float specificDuration, bool isConstant, TaggedAttribute durationAttribute);

    OperationType GetOperationType() const { return _operationType; }
    bool IsConstant() const { return _isConstant; }
    float SpecificValue() const { return _specificValue; }
    float SpecificDuration() const { return _specificDuration; }
    bool IsMathOperation() const { return !AddOperation() && !RemoveOperation(); }
    bool AddOperation() const { return _operationType == OperationType::Add; }
    bool RemoveOperation() const { return _operationType == OperationType::Remove; }

    std::shared_ptr<OperationInfo> GetOperationInfo(std::string setId, SelectionBehavior selectionBehavior,
                                                    Ref<IAttributable> origin) const;
    float GetValue(Ref<IAttributable> origin) const;
    float GetDuration(Ref<IAttributable> origin) const;

    bool operator==(const OperationData& other) const { return _id == other._id; }

private:
    std::shared_ptr<IAttribute> AttributeToInsert(Ref<IAttributable> origin) const;

    std::string _id;
    std::string _operationGroup; // the factors of one group add up instead of multiplying
    Tag _tag = CharacteristicsTag();
    std::shared_ptr<IAttribute> _attribute;
    OperationType _operationType = OperationType::Multiply;
    bool _isSpecificValue = true;
    float _specificValue = 0.0f;
    bool _takeValueFromOrigin = true;
    TaggedAttribute _valueAttribute;
    bool _isSpecificDuration = true;
    float _specificDuration = 0.0f; // seconds
    bool _isConstant = false;
    TaggedAttribute _durationAttribute;
};

} // namespace game
