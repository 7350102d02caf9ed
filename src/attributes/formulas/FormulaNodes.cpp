/*
 * Implements the node classes of a formula graph: how content describes them and how they compute
 * their raw values. Evaluation is recursive: a node evaluates its `FormulaInput`s with the query
 * it received, so resolver, owner and overrides reach the whole graph. The leaves take their
 * numbers from content, an operation set or the upgrade service.
 */
#include "attributes/formulas/FormulaNodes.h"

#include "attributes/formulas/AttributeFormulaObject.h"
#include "attributes/operations/OperationSetData.h"
#include "engine/core/Error.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

namespace game {

REGISTER_TYPES(ConstantValue, Sum, Subtract, Multiply, Divide, Power, ConditionalRangeValue, GetDynamicValue,
               GetFormulaValue, GetOperationValue, GetUpgradeLevel);

void ConstantValue::Describe(TypeBuilder<ConstantValue>& type)
{
    type.Field("_value", &ConstantValue::_value).Shorthand("_value");
}

// Binds the shared `_a` and `_b` under the names each subclass uses in content. Those strings are
// content keys, so changing one changes which content is understood.
template <class Node>
void BinaryOperation::DescribeInputs(TypeBuilder<Node>& type, std::string_view first, std::string_view second)
{
    type.Field(first, &BinaryOperation::_a).Field(second, &BinaryOperation::_b).Shorthand(&BinaryOperation::ReadInputs);
}

// The order of the list matters for `Subtract`, `Divide` and `Power`: `[8, 2]` under `Divide`
// gives 4.
void BinaryOperation::ReadInputs(const Reader& reader)
{
    const auto [a, b] = reader.As<std::array<FormulaInput, 2>>();
    _a = a;
    _b = b;
}

float BinaryOperation::RawValue(const FormulaQuery& query) const
{
    // The first input is evaluated in its own statement because C++ leaves the order of function
    // arguments open.
    const float a = _a.Evaluate(query);
    return Apply(a, _b.Evaluate(query));
}

void Sum::Describe(TypeBuilder<Sum>& type)
{
    DescribeInputs(type, "_a", "_b");
}

void Subtract::Describe(TypeBuilder<Subtract>& type)
{
    DescribeInputs(type, "_a", "_b");
}

void Multiply::Describe(TypeBuilder<Multiply>& type)
{
    DescribeInputs(type, "_a", "_b");
}

void Divide::Describe(TypeBuilder<Divide>& type)
{
    DescribeInputs(type, "_dividend", "_devider");
}

void Power::Describe(TypeBuilder<Power>& type)
{
    DescribeInputs(type, "_value", "_power");
}

float Power::Apply(float value, float power) const
{
    return std::pow(value, power);
}

void ConditionalRange::Describe(TypeBuilder<ConditionalRange>& type)
{
    type.Field("Min", &ConditionalRange::Min)
        .Field("Max", &ConditionalRange::Max)
        .Field("Value", &ConditionalRange::Value)
        .Shorthand([](ConditionalRange& range, const Reader& reader) {
            // Position gives the meaning: `[1, 5, 2.5]` yields 2.5 for inputs from 1 to 5.
            const std::vector<Reader> row = reader.Elements();
            if (row.size() != 3)
                reader.FailExpecting("[min, max, value]");
            range = {row[0].As<int>(), row[1].As<int>(), row[2].AsFloat()};
        });
}

void ConditionalRangeValue::Describe(TypeBuilder<ConditionalRangeValue>& type)
{
    type.Field("_conditionValue", &ConditionalRangeValue::_conditionValue)
        .Field("_ranges", &ConditionalRangeValue::_ranges);
}

// Rows are tried in order, so the earlier of two overlapping rows wins. The input is not rounded:
// with rows 1 to 2 and 3 to 4, an input of 2.5 matches neither and gets the first row's value. An
// empty table gives 0.
float ConditionalRangeValue::RawValue(const FormulaQuery& query) const
{
    const float input = _conditionValue.Evaluate(query);
    for (const ConditionalRange& range : _ranges) {
        if (static_cast<float>(range.Min) <= input && input <= static_cast<float>(range.Max))
            return range.Value;
    }
    return _ranges.empty() ? 0.0f : _ranges.front().Value;
}

void GetFormulaValue::Describe(TypeBuilder<GetFormulaValue>& type)
{
    type.Field("formulaObject", &GetFormulaValue::_formulaObject).Shorthand("formulaObject");
}

// Hands the query on unchanged, so the overrides of the outer formula apply inside the referenced
// one too.
float GetFormulaValue::RawValue(const FormulaQuery& query) const
{
    return Ref(_formulaObject)->Evaluate(query);
}

void GetOperationValue::Describe(TypeBuilder<GetOperationValue>& type)
{
    type.Field("_operationSetData", &GetOperationValue::_operationSetData)
        .Field("_dataNum", &GetOperationValue::_dataNum)
        .Shorthand("_operationSetData");
}

// The set's configured number is read directly, so the query plays no part. `_dataNum` counts from
// 0, and a negative one would become a huge index in the cast.
float GetOperationValue::RawValue(const FormulaQuery&) const
{
    return Ref(_operationSetData)->OperationDatas().at(static_cast<std::size_t>(_dataNum)).SpecificValue();
}

void GetUpgradeLevel::Describe(TypeBuilder<GetUpgradeLevel>& type)
{
    type.Field("_key", &GetUpgradeLevel::_key).Shorthand("_key");
}

// Needs a query with a resolver; without one `Resolve` throws, even if the context overrides the
// level.
float GetUpgradeLevel::RawValue(const FormulaQuery& query) const
{
    return static_cast<float>(query.Resolve<IUpgradeLevels>().GetUpgradeLevel(_key));
}

} // namespace game
