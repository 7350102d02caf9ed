#pragma once

#include "attributes/conditions/Condition.h"

#include <fmt/format.h>

#include <functional>

namespace game {

/// A condition that counts its progress towards a threshold. Content may give just the threshold.
template <class T>
class ValueCondition : public Condition {
public:
    static void Describe(TypeBuilder<ValueCondition>& type)
    {
        type.Saved("_satisfyingValue", &ValueCondition::_satisfyingValue)
            .Saved("_currentValue", &ValueCondition::_currentValue)
            .Shorthand("_satisfyingValue");
    }

    T SatisfyingValue() const { return _satisfyingValue; }
    virtual T GetCurrentValue() const { return _currentValue; }
    std::string ToString() const { return fmt::format("{}/{}", GetCurrentValue(), _satisfyingValue); }

    Event<T> OnValueChanged;

protected:
    /// Ignored while the condition is not active.
    virtual void SetCurrentValue(T value)
    {
        if (!_isActive)
            return;
        _currentValue = value;
        OnChanged.Raise();
        OnValueChanged.Raise(value);
        CheckSatisfying();
    }

    T _satisfyingValue{};
    T _currentValue{};
};

/// Holds, once initialised, while the progress compares with the threshold in the given way.
template <class T, class Compare>
class ComparisonCondition : public ValueCondition<T> {
public:
    bool IsSatisfying() const override
    {
        return this->Initialized() && Compare()(this->GetCurrentValue(), this->SatisfyingValue());
    }
};

template <class T>
using BiggerCondition = ComparisonCondition<T, std::greater<>>;
template <class T>
using BiggerOrEqualCondition = ComparisonCondition<T, std::greater_equal<>>;
template <class T>
using EqualCondition = ComparisonCondition<T, std::equal_to<>>;
template <class T>
using NotEqualCondition = ComparisonCondition<T, std::not_equal_to<>>;
template <class T>
using SmallerCondition = ComparisonCondition<T, std::less<>>;
template <class T>
using SmallerOrEqualCondition = ComparisonCondition<T, std::less_equal<>>;

} // namespace game
