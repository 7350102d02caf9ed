#pragma once

#include "engine/Core.h"

namespace game {

class CellsController;
class DataManager;
class DraggableUnit;
class EventsManager;
class FactoriesManager;
class GachaManager;
class ItemsManager;
class MetaUpgrades;
class TalentsManager;
class Unit;
class UnitData;
class UnitsFactory;
class UnitsManager;
class UpgradeManager;

/// Spawns the player's units onto the board, onto their parents or into the hand, with every bonus they are due.
class UnitsController : public Component {
public:
    /// Its key in the data registry.
    static constexpr char kDataKey[] = "UnitsController";

    static void Describe(TypeBuilder<UnitsController>& type);
    void Construct(FactoriesManager& factoriesManager, UnitsManager& unitsManager, DataManager& dataManager,
                   EventsManager& eventsManager, GachaManager& gachaManager, TalentsManager& talentsManager,
                   ItemsManager& itemsManager, UpgradeManager& upgradeManager);

    /// The living units that it spawned. Those that wait in the hand are inactive.
    const std::vector<Ref<Unit>>& SpawnedUnits() const { return _spawnedUnits; }

    Async<Ref<Unit>> SpawnUnit(std::string unitId);
    Async<Ref<Unit>> SpawnDefaultUnit(Ref<UnitData> unitData);
    Async<Ref<Unit>> SpawnSkill(Ref<UnitData> unitData, std::string parentKey);

    /// Puts a new unit into the hand, takes one out to be dragged, and puts that one back.
    Async<Ref<Unit>> CreateExtraUnit(std::string unitId);
    Async<Ref<DraggableUnit>> SpawnExtraUnit(std::string unitId);
    void ReturnExtraUnit(Ref<DraggableUnit> unit);

    /// Lets a unit catch up with the global passive cards picked so far.
    void ApplyGlobalPassives(Ref<Unit> unit);
    /// Upgrades the first listed unit of that id.
    void ApplyOperationsSet(const std::string& operationsSet, std::string_view unitId);

    Event<Ref<Unit>> OnUnitSpawned;

private:
    /// A unit in the hand. Its instance waits in the shared pool and remembers nothing, so this does.
    struct ExtraUnit {
        std::string id;
        std::vector<std::string> upgrades;
    };

    void OnEnable() override;
    void OnDisable() override;
    Async<> ApplyPlayerTalents();

    Async<Ref<DraggableUnit>> SpawnDraggable(std::string unitId, Vector3 position);
    void Watch(Ref<Unit> unit);
    void Unwatch(Ref<Unit> unit);
    std::vector<Ref<Unit>> ParkedInstances(std::string_view unitId) const;
    ExtraUnit TakeFromHand(const std::string& unitId);

    void ApplyAllBonuses(Ref<Unit> unit, const std::vector<std::string>& upgrades);
    void RestoreSkills(const Unit& parent);
    void ApplyCommonBonuses(Ref<Unit> unit);
    void ApplyKindBonuses(Ref<Unit> unit);
    void ApplySkillBonuses(Ref<Unit> skill, std::string_view parentKey);

    Ref<CellsController> _cellsController;
    std::vector<Ref<Unit>> _spawnedUnits;
    std::vector<ExtraUnit> _hand;
    ExtraUnit _lastTaken;
    OrderedMap<std::string, std::vector<std::string>> _skillUpgrades; // by skill id

    Ref<UnitsManager> _unitsManager;
    Ref<UnitsFactory> _unitsFactory;
    Ref<DataManager> _dataManager;
    Ref<EventsManager> _eventsManager;
    Ref<GachaManager> _gachaManager;
    std::shared_ptr<MetaUpgrades> _metaUpgrades;
};

} // namespace game
