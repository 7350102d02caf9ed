#pragma once

#include "attributes/formulas/FormulaNodes.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

/// A designer's formula graph. It reads services through a resolver of its own, whoever evaluates it.
class AttributeFormulaObject : public ScriptableNodeObject, public IFormulaEvaluator {
public:
    static void Describe(TypeBuilder<AttributeFormulaObject>& type);

    float Evaluate(const FormulaQuery& query) const override;
    void SetResolver(Ref<Container> resolver) { _resolver = resolver; }

private:
    Result _result;
    std::vector<FormulaInput> _nodes; // kept for editors only
    Ref<Container> _resolver;
};

} // namespace game
