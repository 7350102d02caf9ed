#pragma once

#include "attributes/bag/TaggedAttribute.h"

namespace game {

enum class OperationType { Multiply, Increment, Add, Remove };

/// How operations with the same id combine.
enum class SelectionBehavior {
    Add,          // they stack
    Replace,      // a new one ends the earlier ones
    SelectHigher, // all run, only the highest counts
    SelectLower,  // all run, only the lowest counts
};

/// One change to an attribute that is in force on a unit, for good or for a while.
class OperationInfo {
public:
    OperationInfo(std::string id, TaggedAttribute attribute, OperationType operationType,
                  SelectionBehavior selectionBehavior, float value, bool isConstant, float duration,
                  std::string operationGroup);

    /// An operation on the stat `T` that never expires.
    template <class T>
    static std::shared_ptr<OperationInfo> Constant(std::string id, OperationType type, SelectionBehavior behavior,
                                                   float value, std::string group = {})
    {
        return std::make_shared<OperationInfo>(std::move(id), TaggedAttribute{CharacteristicsTag(), Make<T>()}, type,
                                               behavior, value, true, 0.0f, std::move(group));
    }

    /// An operation on the stat `T` that lasts some seconds of game time.
    template <class T>
    static std::shared_ptr<OperationInfo> Timed(std::string id, OperationType type, SelectionBehavior behavior,
                                                float value, float duration, std::string group = {})
    {
        return std::make_shared<OperationInfo>(std::move(id), TaggedAttribute{CharacteristicsTag(), Make<T>()}, type,
                                               behavior, value, false, duration, std::move(group));
    }

    const std::string& Id() const { return _id; }
    const TaggedAttribute& Attribute() const { return _attribute; }
    OperationType GetOperationType() const { return _operationType; }
    SelectionBehavior GetSelectionBehavior() const { return _selectionBehavior; }
    float Value() const { return _value; }
    bool IsConstant() const { return _isConstant; }
    const std::string& OperationGroup() const { return _operationGroup; }
    const std::string& Guid() const;

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    void ReduceDuration(float seconds) { _duration -= seconds; }
    bool HasExpired() const { return !_isConstant && _duration <= 0.0f; }

    bool operator==(const OperationInfo& other) const;

private:
    std::string _id;
    TaggedAttribute _attribute; // the target; for `Add`, also what is inserted
    OperationType _operationType;
    SelectionBehavior _selectionBehavior;
    float _value;
    bool _isConstant;
    float _duration; // seconds left
    std::string _operationGroup;
    mutable std::string _guid;
};

} // namespace game
