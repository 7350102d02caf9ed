#pragma once

#include "attributes/bag/IAttribute.h"
#include "attributes/conditions/Condition.h"

namespace game {

/// Holds a condition. A bag may keep several: two are equal only when they hold the very same condition.
class ConditionAttribute : public IAttribute {
public:
    static void Describe(TypeBuilder<ConditionAttribute>& type);

    explicit ConditionAttribute(std::shared_ptr<Condition> condition = nullptr) : _value(std::move(condition)) {}

    const std::shared_ptr<Condition>& Value() const { return _value; }
    void SetInstance(const IAttribute& other) override;
    bool Equals(const IAttribute& other) const override;

private:
    std::shared_ptr<Condition> _value;
};

/// A condition attribute whose copies get a condition of their own.
template <class Self>
class OwnConditionAttribute : public ConditionAttribute {
public:
    using ConditionAttribute::ConditionAttribute;

    std::shared_ptr<IAttribute> CopyInstance() const override
    {
        return Make<Self>(Value() ? Value()->CopyInstance() : nullptr);
    }

private:
    friend Self;
    OwnConditionAttribute() = default;
};

/// Must be met before the quest is active.
class ActivateConditionAttribute : public OwnConditionAttribute<ActivateConditionAttribute> {
public:
    using OwnConditionAttribute::OwnConditionAttribute;
};

/// Must be met, once the quest is active, to complete it.
class CompleteConditionAttribute : public OwnConditionAttribute<CompleteConditionAttribute> {
public:
    using OwnConditionAttribute::OwnConditionAttribute;
};

} // namespace game
