#pragma once

#include "attributes/bag/Tag.h"
#include "attributes/formulas/FormulaEvaluator.h"

namespace game {

/// A formula node: the level of the upgrade that the formula's owner names.
class SelfUpgradeLevel : public FormulaNode<SelfUpgradeLevel> {
public:
    static void Describe(TypeBuilder<SelfUpgradeLevel>& type);

private:
    float RawValue(const FormulaQuery& query) const override;

    Tag _tag = StaticsTag();
};

} // namespace game
