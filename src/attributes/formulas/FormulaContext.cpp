/*
 * Lets a caller evaluate a formula with the answers of some node classes replaced. A context holds
 * a list of overrides, and a formula node passes its raw value through `ProcessValue`, which gives
 * it to the override for that node's type or returns it unchanged. The `Add...` methods return the
 * context itself, so calls can be chained. A refused addition is logged and leaves the list as it
 * was, so the first override for a type wins.
 */
#include "attributes/formulas/FormulaContext.h"

#include "attributes/formulas/FormulaNodes.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Ignores the raw value it is given and answers with the number fixed at construction.
template <class Node>
class ConstOverride : public IFormulaEvaluatorOverride {
public:
    explicit ConstOverride(int value) : _value(value) {}

    const Type& TypeForOverride() const override { return TypeOf<Node>(); }
    float Evaluate(float) const override { return static_cast<float>(_value); }

private:
    int _value;
};

class GetDynamicValueOverride : public ConstOverride<GetDynamicValue> {
    using ConstOverride::ConstOverride;
};

class GetUpgradeLevelConstOverride : public ConstOverride<GetUpgradeLevel> {
    using ConstOverride::ConstOverride;
};

// Builds on the node's raw value: a stored level of 3 is answered as 4.
class GetUpgradeLevelNextOverride : public IFormulaEvaluatorOverride {
    const Type& TypeForOverride() const override { return TypeOf<GetUpgradeLevel>(); }
    float Evaluate(float level) const override { return level + 1; }
};

// `typeid` on a reference to a polymorphic class gives the dynamic type, so the log names the
// concrete override.
const std::string& NameOf(const IFormulaEvaluatorOverride& evaluatorOverride)
{
    return Type::Of(typeid(evaluatorOverride)).Name();
}

} // namespace

FormulaContext& FormulaContext::Empty()
{
    static FormulaContext empty;
    return empty;
}

float FormulaContext::ProcessValue(const Object& node, float value) const
{
    const IFormulaEvaluatorOverride* found = FindOverride(node.GetType());
    return found ? found->Evaluate(value) : value;
}

FormulaContext& FormulaContext::AddDynamicValueContext(int value)
{
    return Add(std::make_shared<GetDynamicValueOverride>(value));
}

// Shares its node type with `AddUpgradeLevelNextContext`, so a context accepts one of the two and
// logs an error for the second.
FormulaContext& FormulaContext::AddUpgradeLevelConstContext(int level)
{
    return Add(std::make_shared<GetUpgradeLevelConstOverride>(level));
}

FormulaContext& FormulaContext::AddUpgradeLevelNextContext()
{
    return Add(std::make_shared<GetUpgradeLevelNextOverride>());
}

// `Empty()` is one object shared by its callers, so it is recognised by address and refused before
// the duplicate check.
FormulaContext& FormulaContext::Add(std::shared_ptr<const IFormulaEvaluatorOverride> added)
{
    const Type& nodeType = added->TypeForOverride();
    if (this == &Empty())
        Log::Error("Can't add options to Empty context");
    else if (const IFormulaEvaluatorOverride* held = FindOverride(nodeType))
        Log::Error("Can't add {}. {} already have override for this type: {}", NameOf(*added), nodeType.Name(),
                   NameOf(*held));
    else
        _overrides.push_back(std::move(added));
    return *this;
}

const IFormulaEvaluatorOverride* FormulaContext::FindOverride(const Type& nodeType) const
{
    for (const auto& held : _overrides) {
        if (held->TypeForOverride() == nodeType)
            return held.get();
    }
    return nullptr;
}

} // namespace game
