#pragma once

#include "engine/reflect/Type.h"

namespace game {

/// Replaces what one class of formula node answers, to ask "what if".
class IFormulaEvaluatorOverride {
public:
    virtual ~IFormulaEvaluatorOverride() = default;

    virtual const Type& TypeForOverride() const = 0;
    virtual float Evaluate(float value) const = 0;
};

/// The overrides under which a formula is evaluated, at most one per node class.
class FormulaContext {
public:
    /// Shared, and never takes overrides.
    static FormulaContext& Empty();

    float ProcessValue(const Object& node, float value) const;

    FormulaContext& AddDynamicValueContext(int value);
    FormulaContext& AddUpgradeLevelConstContext(int level);
    FormulaContext& AddUpgradeLevelNextContext();

private:
    FormulaContext& Add(std::shared_ptr<const IFormulaEvaluatorOverride> added);
    const IFormulaEvaluatorOverride* FindOverride(const Type& nodeType) const;

    std::vector<std::shared_ptr<const IFormulaEvaluatorOverride>> _overrides;
};

} // namespace game
