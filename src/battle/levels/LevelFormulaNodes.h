#pragma once

#include "attributes/formulas/FormulaEvaluator.h"

namespace game {

/// The latest level reached in the selected sequence.
class GetLastestLevel : public FormulaNode<GetLastestLevel> {
    float RawValue(const FormulaQuery& query) const override;
};

/// The selected level, within its sequence.
class GetSelectedLevel : public FormulaNode<GetSelectedLevel> {
    float RawValue(const FormulaQuery& query) const override;
};

/// The latest level reached, counted through the whole run.
class GetTotalLevel : public FormulaNode<GetTotalLevel> {
    float RawValue(const FormulaQuery& query) const override;
};

/// The selected level, counted through the whole run.
class GetTotalFromSelectedLevel : public FormulaNode<GetTotalFromSelectedLevel> {
    float RawValue(const FormulaQuery& query) const override;
};

/// Base of the nodes that give a general upgrade level expected of the player. No context overrides them.
class PredictedLevelNode : public BaseFormulaEvaluator {
public:
    float Evaluate(const FormulaQuery& query) const override { return RawValue(query); }
};

/// The level expected at the start of the loop.
class GetLoopStartPredictedLevel : public FormulaNode<GetLoopStartPredictedLevel, PredictedLevelNode> {
    float RawValue(const FormulaQuery& query) const override;
};

/// The levels expected to be gained with each level of the loop.
class GetLoopStepPredictedLevel : public FormulaNode<GetLoopStepPredictedLevel, PredictedLevelNode> {
    float RawValue(const FormulaQuery& query) const override;
};

} // namespace game
