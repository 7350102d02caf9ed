/*
 * Gives cards three saved markers: a place in a tiered group, a follow-up card, and the units that
 * light up on a pick. The group marker announces a new value, while the effect marker answers from
 * its lists whether a unit belongs.
 */
#include "economy/gacha/GachaAttributes.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Gacha", GachaGroupAttribute, GachaReceiveAttribute, UpgradeVFXAttribute);

void GachaGroupAttribute::Describe(TypeBuilder<GachaGroupAttribute>& type)
{
    type.Saved("_groupName", &GachaGroupAttribute::_groupName).Saved("_gachaTier", &GachaGroupAttribute::_gachaTier);
}

void GachaGroupAttribute::SetValue(std::string groupName, int tier)
{
    // A group without a name counts as changed, so setting an empty name with the same tier still
    // raises both events.
    if (!_groupName.empty() && groupName == _groupName && tier == _gachaTier)
        return;
    _groupName = std::move(groupName);
    _gachaTier = tier;
    TriggerChanges();
    OnValueChanged.Raise(_groupName, _gachaTier);
}

void GachaGroupAttribute::SetInstance(const IAttribute& other)
{
    if (const auto* group = Cast<GachaGroupAttribute>(&other))
        SetValue(group->_groupName, group->_gachaTier);
}

void UpgradeVFXAttribute::Describe(TypeBuilder<UpgradeVFXAttribute>& type)
{
    type.Saved("_includeType", &UpgradeVFXAttribute::_includeType)
        .Saved("_includeIds", &UpgradeVFXAttribute::_includeIds)
        .Saved("_excludeIds", &UpgradeVFXAttribute::_excludeIds);
}

bool UpgradeVFXAttribute::Includes(const Unit& unit) const
{
    const std::string id = unit.Id();
    // An id listed here wins at once. The excluded ids are read only for a match by type, so a
    // unit in both id lists is included.
    if (std::ranges::count(_includeIds, id) > 0)
        return true;
    const Ref<UnitTypeAttribute> kind = unit.GetAttribute<ParametersTag, UnitTypeAttribute>();
    return kind && std::ranges::count(_excludeIds, id) == 0 &&
           std::ranges::any_of(_includeType, [&](const auto& included) { return included->Equals(*kind); });
}

} // namespace game
