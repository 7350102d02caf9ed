#pragma once

#include "engine/Core.h"

namespace game {

class ItemsManager;
class TalentsManager;
class Unit;
class UnitsManager;
class UpgradeManager;

/// Brings what the player bought between battles, talents and deck levels, to the units of a battle.
class MetaUpgrades : public virtual Object {
public:
    MetaUpgrades(UnitsManager& unitsManager, TalentsManager& talentsManager, ItemsManager& itemsManager,
                 UpgradeManager& upgradeManager);

    /// Applies, a frame later, every claimed talent whose item carries the marker `Target`.
    template <class Target>
    void ApplyMetaPassives(Ref<Unit> unit)
    {
        ApplyTalents(unit, &TypeOf<Target>()).Forget();
    }

    /// These raise damage and tick damage: by the hero's own deck level, by that of the skill's parent, and for a
    /// turret by the highest level in the deck.
    void ApplyHeroMetaUpgrade(Ref<Unit> hero) const;
    void ApplySkillMetaUpgrade(Ref<Unit> skill, std::string_view parentKey) const;
    void ApplyTurretMetaUpgrade(Ref<Unit> turret) const;

private:
    Async<> ApplyTalents(Ref<Unit> unit, const Type* target);
    std::string UpgradeKeyOf(std::string_view unitId) const;
    /// Empty when no unit's card has a level.
    std::string HighestUnitUpgradeKey() const;
    void ApplyUpgrade(Unit& unit, const std::string& upgradeKey, const std::string& operationId) const;

    Ref<UnitsManager> _unitsManager;
    Ref<TalentsManager> _talentsManager;
    Ref<ItemsManager> _itemsManager;
    Ref<UpgradeManager> _upgradeManager;
};

} // namespace game
