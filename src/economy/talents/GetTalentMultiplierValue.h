#pragma once

#include "attributes/formulas/FormulaEvaluator.h"

namespace game {

/// A formula node: 1, plus a talent's number for each time that it has been claimed. Always positive.
class GetTalentMultiplierValue : public FormulaNode<GetTalentMultiplierValue> {
public:
    static void Describe(TypeBuilder<GetTalentMultiplierValue>& type);

    float Evaluate(const FormulaQuery& query) const override;

private:
    float RawValue(const FormulaQuery& query) const override;

    std::string _talentId;
};

} // namespace game
