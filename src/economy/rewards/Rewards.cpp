/*
 * Describes the fields of the reward classes and gives their amounts and texts. The single-field
 * rewards name that field as their shorthand. Formula amounts are worked out on request and never
 * stored.
 */
#include "economy/rewards/Rewards.h"

#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Rewards", ItemReward, FormulaItemReward, ComplexReward, CaseReward, GachaReward,
                     TokenReward, UpgradeReward);

void ItemReward::Describe(TypeBuilder<ItemReward>& type)
{
    type.Saved("_itemId", &ItemReward::_itemId).Saved("_amount", &ItemReward::_amount);
}

std::string ItemReward::ToString() const
{
    // The id comes before the amount, the reverse of ItemPrice: 5 coins read "Item reward: coin
    // 5".
    return fmt::format("Item reward: {} {}", _itemId, _amount);
}

void FormulaItemReward::Describe(TypeBuilder<FormulaItemReward>& type)
{
    // The item id is described as saved, the formula as a plain field.
    type.Saved("_itemId", &FormulaItemReward::_itemId).Field("_valueFormula", &FormulaItemReward::_valueFormula);
}

int FormulaItemReward::Amount() const
{
    // Drops the fraction, so a formula value of 12.8 gives 12 units.
    return TruncateToInt(_valueFormula.Value());
}

int FormulaItemReward::GetValueWithContext(const FormulaContext& context) const
{
    // Same rounding as Amount, but the formula is evaluated with the caller's context.
    return TruncateToInt(_valueFormula.GetValueWithContext(context));
}

std::string FormulaItemReward::ToString() const
{
    // Builds a temporary ItemReward for its format, with the amount as it is at this moment.
    return ItemReward(_itemId, Amount()).ToString();
}

void ComplexReward::Describe(TypeBuilder<ComplexReward>& type)
{
    type.Saved("_rewards", &ComplexReward::_rewards).Shorthand("_rewards");
}

std::string ComplexReward::ToString() const
{
    std::string text;
    // The entries are used unchecked, so the list must not hold null. An empty list gives an empty
    // text.
    for (const Ref<IReward> reward : _rewards)
        text += reward->ToString();
    return text;
}

void CaseReward::Describe(TypeBuilder<CaseReward>& type)
{
    type.Saved("_caseId", &CaseReward::_caseId).Shorthand("_caseId");
}

void GachaReward::Describe(TypeBuilder<GachaReward>& type)
{
    type.Saved("_gachaId", &GachaReward::_gachaId).Shorthand("_gachaId");
}

void TokenReward::Describe(TypeBuilder<TokenReward>& type)
{
    type.Saved("_tokenId", &TokenReward::_tokenId).Shorthand("_tokenId");
}

void UpgradeReward::Describe(TypeBuilder<UpgradeReward>& type)
{
    // Two fields make up this reward, so neither is named as a shorthand.
    type.Saved("_upgradeKey", &UpgradeReward::_upgradeKey).Saved("_level", &UpgradeReward::_level);
}

} // namespace game
