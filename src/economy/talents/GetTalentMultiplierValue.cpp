/*
 * Lets a formula scale with the claims of one talent: RawValue counts the talent's id among the
 * claimed ids, and Evaluate corrects what the base evaluation returns.
 */
#include "economy/talents/GetTalentMultiplierValue.h"

#include "attributes/values/NumberAttributes.h"
#include "economy/items/ItemsManager.h"
#include "economy/talents/TalentsManager.h"

namespace game {

REGISTER_TYPES(GetTalentMultiplierValue);

void GetTalentMultiplierValue::Describe(TypeBuilder<GetTalentMultiplierValue>& type)
{
    type.Field("_talentId", &GetTalentMultiplierValue::_talentId).Shorthand("_talentId");
}

float GetTalentMultiplierValue::Evaluate(const FormulaQuery& query) const
{
    const float multiplier = FormulaNode::Evaluate(query);
    // Zero or less becomes 1, which leaves a product unchanged.
    return multiplier <= 0 ? 1 : multiplier;
}

float GetTalentMultiplierValue::RawValue(const FormulaQuery& query) const
{
    const auto claims = std::ranges::count(query.Resolve<TalentsManager>().ClaimedOperationIds(), _talentId);
    const Ref<ItemData> talent = query.Resolve<ItemsManager>().GetItemData(_talentId);
    // A number of 0.1 claimed 3 times gives 0.1 * 3 + 1 = 1.3. The item must exist even with no
    // claims.
    return talent->GetAttribute<StaticsTag, FloatAttribute>()->Value() * static_cast<float>(claims) + 1;
}

} // namespace game
