/*
 * Registers the unit attributes as saved types and holds the two longer operations of the shared
 * cell list: dropping a cell and taking over another attribute's list.
 */
#include "battle/units/UnitAttributes.h"

#include "battle/units/Unit.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Units", UnitTypeAttribute, PlayerTypeAttribute, HeroTypeAttribute,
                     TurretTypeAttribute, SkillTypeAttribute, EnemyTypeAttribute, BlockerTypeAttribute,
                     DependentSkillAttribute, GlobalPassiveAttribute, PassiveSkillAttribute, SpawnUnitAttribute,
                     ImmortalEffectAttribute, UntargetableEffectAttribute, UpgradedEffectAttribute,
                     MergeAvailableAttribute, MergingAttribute, PatternTypeAttribute, UnitAttribute,
                     DataProviderKeyAttribute, ParentUnitKeyAttribute, SkillsListAttribute, CellsAttribute);

void CellsAttribute::RemoveCell(Ref<Cell> cell)
{
    // Only the first match goes; a cell that is not listed changes nothing.
    if (const auto found = std::ranges::find(*_cells, cell); found != _cells->end())
        _cells->erase(found);
}

void CellsAttribute::SetInstance(const IAttribute& other)
{
    const auto* source = Cast<CellsAttribute>(&other);
    // When the list is already shared there is no change to announce, so no event is raised.
    if (!source || source->_cells == _cells)
        return;
    _cells = source->_cells;
    TriggerChanges();
    OnValueChanged.Raise(*_cells);
}

} // namespace game
