#pragma once

#include "engine/Core.h"

namespace game {

class ItemsManager;
class LevelsManager;
class OperationsManager;
class TalentsManager;
class Unit;
class UnitsManager;

/// Scales an enemy's health to the level and, in the endless loop, to how strong the player is expected to be.
class EnemiesHealthMultipliers : public virtual Object {
public:
    void Construct(LevelsManager& levelsManager, TalentsManager& talentsManager, ItemsManager& itemsManager,
                   UnitsManager& unitsManager, OperationsManager& operationsManager);

    /// Applies all of the below, ending with the given factor, and leaves the unit at full health.
    void ApplyAll(Ref<Unit> unit, std::string id, float modifier) const;

    void ApplySpawnHealthConfigModifier(Ref<Unit> unit) const;
    void ApplyMetaTalentsHealthModifier(Ref<Unit> unit, const std::string& talentId, std::string_view typeName,
                                        int instancesAmount) const;
    void ApplyMetaDeckHealthModifier(Ref<Unit> unit) const;
    void ApplyHealthModifier(Ref<Unit> unit, std::string id, float modifier) const;

private:
    float TalentFactor(const std::string& talentId) const;

    Ref<LevelsManager> _levelsManager;
    Ref<UnitsManager> _unitsManager;
    Ref<TalentsManager> _talentsManager;
    Ref<OperationsManager> _operationsManager;
    Ref<ItemsManager> _itemsManager;
};

} // namespace game
