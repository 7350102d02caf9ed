#pragma once

#include "attributes/values/ValueAttributes.h"
#include "battle/board/PatternType.h"

namespace game {

class Cell;
class Unit;

/// Base of the markers that say what kind of unit something is. A kind equals the kinds below it.
class UnitTypeAttribute : public AbstractAttribute {
protected:
    UnitTypeAttribute() = default;
};

class PlayerTypeAttribute : public UnitTypeAttribute {};
class HeroTypeAttribute : public PlayerTypeAttribute {};
class TurretTypeAttribute : public PlayerTypeAttribute {};
class SkillTypeAttribute : public PlayerTypeAttribute {};
class EnemyTypeAttribute : public UnitTypeAttribute {};
class BlockerTypeAttribute : public UnitTypeAttribute {};

/// The skill is spawned at its parent unit, not on the board.
class DependentSkillAttribute : public AbstractAttribute {};

/// What a card does: change every player unit, present and later; give a passive bonus; spawn a unit.
class GlobalPassiveAttribute : public AbstractAttribute {};
class PassiveSkillAttribute : public AbstractAttribute {};
class SpawnUnitAttribute : public AbstractAttribute {};

class ImmortalEffectAttribute : public AbstractAttribute {};
class UntargetableEffectAttribute : public AbstractAttribute {};

/// A card has just upgraded this kind of unit.
class UpgradedEffectAttribute : public AbstractAttribute {};

/// The carried unit can merge into this one, and hovers over this one.
class MergeAvailableAttribute : public AbstractAttribute {};
class MergingAttribute : public AbstractAttribute {};

class PatternTypeAttribute : public AbstractValueAttribute<PatternType> {};

/// A unit id.
class UnitAttribute : public AbstractValueAttribute<std::string, Updates::OnChange> {
public:
    using AbstractValueAttribute::AbstractValueAttribute;
};

/// A key under which a unit is published in the data registry.
class DataProviderKeyAttribute : public AbstractValueAttribute<std::string, Updates::OnChange> {};

/// The key of the unit that a skill belongs to.
class ParentUnitKeyAttribute : public DataProviderKeyAttribute {};

/// The skills attached to a unit. A copy starts empty.
class SkillsListAttribute : public AbstractValueAttribute<std::vector<Ref<Unit>>> {
public:
    void Add(Ref<Unit> skill) { _value.push_back(skill); }
    std::shared_ptr<IAttribute> CopyInstance() const override { return Make<SkillsListAttribute>(); }
};

/// The cells that a unit stands on; the cells keep it up to date, silently. Copies share one list.
class CellsAttribute : public IAttribute {
public:
    using CellList = std::vector<Ref<Cell>>;

    const CellList& Cells() const { return *_cells; }
    void AddCell(Ref<Cell> cell) { _cells->push_back(cell); }
    void RemoveCell(Ref<Cell> cell);
    void SetInstance(const IAttribute& other) override;

    Event<const CellList&> OnValueChanged;

private:
    std::shared_ptr<CellList> _cells = std::make_shared<CellList>();
};

} // namespace game
