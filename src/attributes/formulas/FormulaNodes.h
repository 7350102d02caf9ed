#pragma once

#include "attributes/formulas/FormulaEvaluator.h"

namespace game {

class AttributeFormulaObject;
class OperationSetData;

/// The root of a graph.
class Result : public FormulaNode<Result> {
public:
    explicit Result(FormulaInput input = {}) : _input(std::move(input)) {}

private:
    float RawValue(const FormulaQuery& query) const override { return _input.Evaluate(query); }

    FormulaInput _input;
};

/// A fixed number.
class ConstantValue : public FormulaNode<ConstantValue> {
public:
    static void Describe(TypeBuilder<ConstantValue>& type);

    explicit ConstantValue(float value = 0.0f) : _value(value) {}

private:
    float RawValue(const FormulaQuery&) const override { return _value; }

    float _value;
};

/// Arithmetic on two inputs, which content may give as a list. It is plain float arithmetic, infinities included.
class BinaryOperation : public BaseFormulaEvaluator {
protected:
    template <class Node>
    static void DescribeInputs(TypeBuilder<Node>& type, std::string_view first, std::string_view second);

    virtual float Apply(float a, float b) const = 0;

private:
    void ReadInputs(const Reader& reader);
    float RawValue(const FormulaQuery& query) const override;

    FormulaInput _a;
    FormulaInput _b;
};

class Sum : public FormulaNode<Sum, BinaryOperation> {
public:
    static void Describe(TypeBuilder<Sum>& type);
    float Apply(float a, float b) const override { return a + b; }
};

class Subtract : public FormulaNode<Subtract, BinaryOperation> {
public:
    static void Describe(TypeBuilder<Subtract>& type);
    float Apply(float a, float b) const override { return a - b; }
};

class Multiply : public FormulaNode<Multiply, BinaryOperation> {
public:
    static void Describe(TypeBuilder<Multiply>& type);
    float Apply(float a, float b) const override { return a * b; }
};

class Divide : public FormulaNode<Divide, BinaryOperation> {
public:
    static void Describe(TypeBuilder<Divide>& type);
    float Apply(float dividend, float divider) const override { return dividend / divider; }
};

class Power : public FormulaNode<Power, BinaryOperation> {
public:
    static void Describe(TypeBuilder<Power>& type);
    float Apply(float value, float power) const override;
};

/// One row of a range table; both ends are included. Content may write `[min, max, value]`.
struct ConditionalRange {
    static void Describe(TypeBuilder<ConditionalRange>& type);

    int Min = 0;
    int Max = 0;
    float Value = 0.0f;
};

/// Looks its input up in a table of ranges. The first row also serves what falls into none.
class ConditionalRangeValue : public FormulaNode<ConditionalRangeValue> {
public:
    static void Describe(TypeBuilder<ConditionalRangeValue>& type);

private:
    float RawValue(const FormulaQuery& query) const override;

    FormulaInput _conditionValue;
    std::vector<ConditionalRange> _ranges;
};

/// A number that the caller supplies through the context.
class GetDynamicValue : public FormulaNode<GetDynamicValue> {
    float RawValue(const FormulaQuery&) const override { return 0.0f; }
};

/// The result of another formula.
class GetFormulaValue : public FormulaNode<GetFormulaValue> {
public:
    static void Describe(TypeBuilder<GetFormulaValue>& type);

private:
    float RawValue(const FormulaQuery& query) const override;

    std::shared_ptr<AttributeFormulaObject> _formulaObject;
};

/// The configured value of one operation of a set.
class GetOperationValue : public FormulaNode<GetOperationValue> {
public:
    static void Describe(TypeBuilder<GetOperationValue>& type);

private:
    float RawValue(const FormulaQuery& query) const override;

    std::shared_ptr<OperationSetData> _operationSetData;
    int _dataNum = 0;
};

/// The service that knows how far the player has taken each upgrade.
class IUpgradeLevels : public virtual Object {
public:
    virtual int GetUpgradeLevel(const std::string& key) const = 0;
};

/// The level of an upgrade.
class GetUpgradeLevel : public FormulaNode<GetUpgradeLevel> {
public:
    static void Describe(TypeBuilder<GetUpgradeLevel>& type);

private:
    float RawValue(const FormulaQuery& query) const override;

    std::string _key;
};

} // namespace game
