/*
 * Implements number attributes: a value and two limits, each a stored number that a formula may
 * overrule. Getters evaluate, so a formula wins, while setters and the increase and decrease calls
 * work on the stored number alone. Content can fill both halves, but saves and copies take only
 * evaluated results. Changes of the value end in `Store`, which raises the events; clamping
 * happens before it, and only in the integer `SetValue`.
 */
#include "attributes/values/NumberAttributes.h"

#include "attributes/formulas/FormulaContext.h"
#include "attributes/formulas/FormulaValue.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

// The two directions differ: a stored 5 under a formula that gives 8 is written as 8, while
// reading fills `stored` and leaves the formula alone.
struct NumberCodec {
    static void Read(const Reader& reader, auto& number) { reader.Read(number.stored); }
    static void Write(Writer& writer, const auto& number) { writer.Write(number.Evaluate()); }
};

// A formula cannot be saved, and an empty one in its place would hide the saved number.
struct FormulaCodec {
    static void Read(const Reader& reader, auto& number)
    {
        // Outside content the formula is dropped, so the number read beside it is the one that
        // `Evaluate` returns.
        const bool hasFormula = reader.IsContent() && !reader.IsNull();
        number.formula = hasFormula ? std::make_shared<FormulaValue>(reader.As<FormulaValue>()) : nullptr;
    }

    static void Write(Writer& writer, const auto&) { writer.Null(); }
};

} // namespace

REGISTER_SAVED_TYPES("Implementations.Fundamentals", IntAttribute, FloatAttribute);

template <class T>
T FormulaNumber<T>::EvaluateFormula(const FormulaContext* context) const
{
    const float result = context ? formula->GetValueWithContext(*context) : formula->Value();
    if constexpr (std::is_integral_v<T>)
        return TruncateToInt(result);
    else
        return result;
}

template <class T>
void NumberAttribute<T>::Describe(TypeBuilder<NumberAttribute>& type)
{
    const auto describe = [&type](std::string_view number, std::string_view formula, auto member) {
        type.template Saved<NumberCodec>(number, member).template Saved<FormulaCodec>(formula, member);
    };
    describe("_value", "_valueFormula", &NumberAttribute::_value);
    describe("_minValue", "_minValueFormula", &NumberAttribute::_minValue);
    describe("_maxValue", "_maxValueFormula", &NumberAttribute::_maxValue);
    type.Shorthand(&NumberAttribute::ReadShorthand);
}

template <class T>
NumberAttribute<T>::NumberAttribute(T value, T minValue, T maxValue)
    : _value{value, {}}, _minValue{minValue, {}}, _maxValue{maxValue, {}}
{}

template <class T>
void NumberAttribute<T>::ReadShorthand(const Reader& reader)
{
    // Text is the address of a formula and anything else a plain number. The limits cannot be
    // given this way and keep what they had.
    if (reader.IsText())
        FormulaCodec::Read(reader, _value);
    else
        NumberCodec::Read(reader, _value);
}

template <class T>
bool NumberAttribute<T>::TakeNumbers(const IAttribute& other)
{
    const auto* source = Cast<NumberAttribute>(&other);
    if (!source)
        return false;
    // The limits go first because `Store` raises events, and a listener may read the range.
    // Nothing is clamped here: a source of 7 with the range 0..0 arrives as 7.
    _maxValue.stored = source->MaxValue();
    _minValue.stored = source->MinValue();
    Store(source->Value());
    return true;
}

template <class T>
void NumberAttribute<T>::Store(T value)
{
    _value.stored = value;
    TriggerChanges();
    OnValueChanged.Raise(_value.stored);
}

// The template bodies live in this file, so other users of the `extern template` declarations link
// against these instantiations.
template struct FormulaNumber<int>;
template struct FormulaNumber<float>;
template class NumberAttribute<int>;
template class NumberAttribute<float>;

void IntAttribute::SetInstance(const IAttribute& other)
{
    TakeNumbers(other);
}

// The comparison comes before the clamp: with a range of 0..10 and 10 stored, writing 15 stores 10
// again and raises the events. With a minimum of 5 and a maximum of 3, writing 4 gives 5, then 3.
void IntAttribute::SetValue(int value, bool force)
{
    // Where the limits cross, the maximum wins.
    if (value != _value.stored)
        Store(force ? value : std::min(std::max(value, _minValue.stored), _maxValue.stored));
}

void IntAttribute::SetMinValue(int value)
{
    // The current value is not clamped again; a new limit counts from the next unforced write.
    _minValue.stored = value;
    TriggerChanges();
}

void IntAttribute::SetMaxValue(int value)
{
    _maxValue.stored = value;
    TriggerChanges();
}

void IntAttribute::IncreaseValue(int amount)
{
    SetValue(TruncateToInt(static_cast<double>(_value.stored) + amount));
}

void IntAttribute::DecreaseValue(int amount)
{
    // A double holds the exact difference of two ints, so nothing overflows before the conversion.
    // The event carries the requested amount: taking 5 from 3 in the range 0..10 stores 0 but
    // reports 5.
    SetValue(TruncateToInt(static_cast<double>(_value.stored) - amount));
    OnValueDecreased.Raise(amount);
}

void FloatAttribute::SetInstance(const IAttribute& other)
{
    if (TakeNumbers(other)) {
        OnMinValueChanged.Raise(_minValue.stored);
        OnMaxValueChanged.Raise(_maxValue.stored);
    }
}

void FloatAttribute::SetValue(float value)
{
    if (value != _value.stored)
        Store(value);
}

void FloatAttribute::SetMinValue(float value)
{
    _minValue.stored = value;
    OnMinValueChanged.Raise(value);
}

void FloatAttribute::SetMaxValue(float value)
{
    _maxValue.stored = value;
    OnMaxValueChanged.Raise(value);
}

std::optional<float> NumberOf(const IAttribute* attribute)
{
    if (const auto* real = Cast<FloatAttribute>(attribute))
        return real->Value();
    // Above 16777216 a float cannot hold every integer, so 16777217 comes back as 16777216.
    if (const auto* whole = Cast<IntAttribute>(attribute))
        return static_cast<float>(whole->Value());
    return std::nullopt;
}

} // namespace game
