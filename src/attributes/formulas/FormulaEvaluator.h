#pragma once

#include "engine/reflect/Type.h"

namespace engine {
class Container;
template <class T>
struct Codec;
template <class T>
class TypeBuilder;
} // namespace engine

namespace game {

class FormulaContext;
class IAttributable;
class IAttribute;

/// What a formula is evaluated with, and for whom.
struct FormulaQuery {
    /// A service of the game; an error in a formula that was given no resolver.
    template <class T>
    T& Resolve() const
    {
        return *Cast<T>(&Resolve(TypeOf<T>()));
    }

    Object& Resolve(const Type& service) const;

    const FormulaContext& context;
    Ref<Container> resolver = {};
    Ref<IAttributable> owner = {};
    Ref<IAttribute> attribute = {};
};

/// Anything that yields a number in a formula graph.
class IFormulaEvaluator : public virtual Object {
public:
    virtual float Evaluate(const FormulaQuery& query) const = 0;
};

/// A node of a formula graph. It computes a raw value, which the context may override.
class BaseFormulaEvaluator : public IFormulaEvaluator {
public:
    float Evaluate(const FormulaQuery& query) const override;

    /// A copy that shares this node's inputs.
    virtual std::shared_ptr<BaseFormulaEvaluator> Copy() const = 0;

protected:
    virtual float RawValue(const FormulaQuery& query) const = 0;
};

/// What node classes derive from: `class Sum : public FormulaNode<Sum>`.
template <class Self, class Base = BaseFormulaEvaluator>
class FormulaNode : public Base {
public:
    std::shared_ptr<BaseFormulaEvaluator> Copy() const override { return Make<Self>(static_cast<const Self&>(*this)); }

private:
    friend Self;
    FormulaNode() = default;
};

/// Where one node feeds another. Content writes a number, `"Node"`, `{"Node": fields}` or another formula's address.
struct FormulaInput {
    /// 0 while nothing is connected.
    float Evaluate(const FormulaQuery& query) const { return node ? node->Evaluate(query) : 0.0f; }

    std::shared_ptr<IFormulaEvaluator> node;
};

} // namespace game

template <>
struct engine::Codec<game::FormulaInput> {
    static void Read(const Reader& reader, game::FormulaInput& input);
};
