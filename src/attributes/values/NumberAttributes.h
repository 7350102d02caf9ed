#pragma once

#include "attributes/bag/IAttribute.h"

namespace game {

class FormulaContext;
class FormulaValue;

/// A stored number that a designer's formula overrules.
template <class T>
struct FormulaNumber {
    T Evaluate() const { return formula ? EvaluateFormula(nullptr) : stored; }
    T Evaluate(const FormulaContext& context) const { return formula ? EvaluateFormula(&context) : stored; }

    T stored{};
    std::shared_ptr<const FormulaValue> formula;

private:
    T EvaluateFormula(const FormulaContext* context) const;
};

/// A number with a range. Content may give a number, or the address of a formula, in place of an object.
/// Copies and saves hold the evaluated numbers and no formulas.
template <class T>
class NumberAttribute : public IAttribute {
public:
    using ValueType = T;

    static void Describe(TypeBuilder<NumberAttribute>& type);

    NumberAttribute() = default;
    explicit NumberAttribute(T value, T minValue = 0, T maxValue = 0);

    T Value() const { return _value.Evaluate(); }
    T MinValue() const { return _minValue.Evaluate(); }
    T MaxValue() const { return _maxValue.Evaluate(); }
    T GetValueWithContext(const FormulaContext& context) const { return _value.Evaluate(context); }
    T GetMinValueWithContext(const FormulaContext& context) const { return _minValue.Evaluate(context); }
    T GetMaxValueWithContext(const FormulaContext& context) const { return _maxValue.Evaluate(context); }

    Event<T> OnValueChanged;

protected:
    /// False, with nothing done, when the other is not the same kind of number.
    bool TakeNumbers(const IAttribute& other);
    void Store(T value);

    FormulaNumber<T> _value;
    FormulaNumber<T> _minValue;
    FormulaNumber<T> _maxValue;

private:
    void ReadShorthand(const Reader& reader);
};

extern template struct FormulaNumber<int>;
extern template struct FormulaNumber<float>;
extern template class NumberAttribute<int>;
extern template class NumberAttribute<float>;

/// A whole number. Writes are clamped to its range, which is 0..0 until it is set.
class IntAttribute : public NumberAttribute<int> {
public:
    using NumberAttribute::NumberAttribute;

    void SetInstance(const IAttribute& other) override;

    void SetValue(int value, bool force = false);
    void SetMinValue(int value);
    void SetMaxValue(int value);
    void IncreaseValue(int amount);
    void DecreaseValue(int amount);

    Event<int> OnValueDecreased; // by how much
};

/// A real number. Its range is information only: writes are never clamped.
class FloatAttribute : public NumberAttribute<float> {
public:
    using NumberAttribute::NumberAttribute;

    void SetInstance(const IAttribute& other) override;

    void SetValue(float value);
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void IncreaseValue(float amount) { SetValue(_value.stored + amount); }
    void DecreaseValue(float amount) { SetValue(_value.stored - amount); }

    Event<float> OnMinValueChanged;
    Event<float> OnMaxValueChanged;
};

/// The value of a float or integer attribute; nothing for any other, and for null.
std::optional<float> NumberOf(const IAttribute* attribute);

} // namespace game
