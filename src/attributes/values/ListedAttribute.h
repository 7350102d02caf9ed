#pragma once

#include "attributes/bag/IAttribute.h"

namespace game {

/// An attribute that holds a list of attributes.
class IListedAttribute : public IAttribute {
public:
    virtual void ResetValue(int amount) = 0;
};

/// A list of attributes. Copies have a list of their own, of the same elements.
template <class T>
class ListedAttribute : public IListedAttribute {
public:
    using ValueType = std::vector<std::shared_ptr<T>>;

    static void Describe(TypeBuilder<ListedAttribute>& type)
    {
        type.Field("_value", &ListedAttribute::_value).Shorthand("_value");
    }

    const ValueType& Value() const { return _value; }
    void ResetValue(int) override { TriggerValueChanges(); }

    void SetInstance(const IAttribute& other) override
    {
        if (const auto* listed = Cast<ListedAttribute>(&other)) {
            _value = listed->_value;
            TriggerValueChanges();
        }
    }

    std::shared_ptr<IAttribute> CopyInstance() const override
    {
        const auto copy = Make<ListedAttribute>();
        copy->_value = _value;
        return copy;
    }

    Event<const ValueType&> OnValueChanged;

protected:
    const Type* IdentityClass() const override { return &TypeOf<ListedAttribute>(); }

    void TriggerValueChanges()
    {
        TriggerChanges();
        OnValueChanged.Raise(_value);
    }

    ValueType _value;
};

/// A list that `ResetValue` fills with new attributes of one class.
template <class Element>
class ListedAttributeOf : public ListedAttribute<IAttribute> {
public:
    void ResetValue(int amount) override
    {
        _value.clear();
        for (int i = 0; i < amount; ++i)
            _value.push_back(Make<Element>());
        TriggerValueChanges();
    }
};

} // namespace game
