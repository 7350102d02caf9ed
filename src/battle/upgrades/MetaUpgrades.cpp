/*
 * Raises a unit's damage by deck levels and applies claimed talents to it. The hero, skill and
 * turret methods each choose an upgrade key and then share ApplyUpgrade, which turns the levels
 * gained into a bonus on the base values in the unit's data. Talents take a separate, delayed path
 * that applies whole operation sets.
 */
#include "battle/upgrades/MetaUpgrades.h"

#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationInfo.h"
#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/talents/TalentsManager.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"

namespace game {
namespace {

template <class Stat>
void AddBonus(Unit& unit, const UnitData& data, float step, int levelsGained, const std::string& operationId)
{
    // Tick damage is a kind of damage, and must not be taken for it.
    const Ref<Stat> base = data.GetAttribute<CharacteristicsTag, Stat>();
    if (!IsExactly<Stat>(base) || !unit.ContainAttribute<CharacteristicsTag, Stat>())
        return;
    // The bonus grows evenly and does not compound: base 20, step 0.1 and 3 levels gained give 20
    // * 0.1 * 3 = 6.
    const float bonus = base->Value() * step * static_cast<float>(levelsGained);
    if (bonus > 0)
        unit.ApplyOperationInfo(
            OperationInfo::Constant<Stat>(operationId, OperationType::Increment, SelectionBehavior::Replace, bonus));
}

} // namespace

MetaUpgrades::MetaUpgrades(UnitsManager& unitsManager, TalentsManager& talentsManager, ItemsManager& itemsManager,
                           UpgradeManager& upgradeManager)
    : _unitsManager(&unitsManager),
      _talentsManager(&talentsManager),
      _itemsManager(&itemsManager),
      _upgradeManager(&upgradeManager)
{}

void MetaUpgrades::ApplyHeroMetaUpgrade(Ref<Unit> hero) const
{
    ApplyUpgrade(*hero, UpgradeKeyOf(hero->Id()), "Meta Hero Hero Upgrade");
}

void MetaUpgrades::ApplySkillMetaUpgrade(Ref<Unit> skill, std::string_view parentKey) const
{
    // The parent key is looked up as a unit id. The level comes from the parent, while the base
    // damage is the skill's own.
    ApplyUpgrade(*skill, UpgradeKeyOf(parentKey), "Meta Hero Skills Upgrade");
}

void MetaUpgrades::ApplyTurretMetaUpgrade(Ref<Unit> turret) const
{
    ApplyUpgrade(*turret, HighestUnitUpgradeKey(), "Meta Hero Turret Upgrade");
}

Async<> MetaUpgrades::ApplyTalents(Ref<Unit> unit, const Type* target)
{
    co_await NextFrame();
    // The unit can disappear during the frame's wait, so it is tested only afterwards.
    if (!unit)
        co_return;
    // The test runs one way: a talent marked for heroes matches the target PlayerTypeAttribute,
    // but one marked for players does not match HeroTypeAttribute.
    const auto isTarget = [target](const auto& attribute) { return attribute->GetType().IsA(*target); };
    for (const std::string& id : _talentsManager->ClaimedOperationIds()) {
        const Ref<ItemData> talent = _itemsManager->GetItemData(id);
        if (std::ranges::any_of(talent->GetAttributes<StaticsTag>(), isTarget))
            unit->ApplyOperationsSet(talent->GetValueOr<StaticsTag, OperationSetIdAttribute>());
    }
}

std::string MetaUpgrades::UpgradeKeyOf(std::string_view unitId) const
{
    // The id must be registered, since GetUnitData returns null for an unknown one.
    return _unitsManager->GetUnitData(unitId)->GetValueOr<StaticsTag, UpgradeKeyAttribute>();
}

std::string MetaUpgrades::HighestUnitUpgradeKey() const
{
    std::string best;
    int bestLevel = 0;
    for (const auto& [key, level] : _upgradeManager->GetUpgrades()) {
        const Ref<UpgradeData> upgrade = _upgradeManager->GetUpgradeData(key);
        // Upgrades that do not name a unit are passed over. On a tie the first key stays: levels
        // 2, 5, 5 pick the second key.
        if (level > bestLevel && upgrade && upgrade->ContainAttribute<StaticsTag, UnitAttribute>()) {
            best = key;
            bestLevel = level;
        }
    }
    return best;
}

void MetaUpgrades::ApplyUpgrade(Unit& unit, const std::string& upgradeKey, const std::string& operationId) const
{
    // Level 1 is the starting point and brings no bonus; level 4 counts as 3 levels gained.
    const int levelsGained = _upgradeManager->GetUpgradeLevel(upgradeKey) - 1;
    if (levelsGained <= 0)
        return;
    const UnitData& data = *_unitsManager->GetUnitData(unit.Id());
    const float step =
        _upgradeManager->GetUpgradeData(upgradeKey)->GetValueOr<StaticsTag, DamageStepPercentAttribute>();
    AddBonus<DamageAttribute>(unit, data, step, levelsGained, operationId);
    AddBonus<TickDamageAttribute>(unit, data, step, levelsGained, operationId);
}

} // namespace game
