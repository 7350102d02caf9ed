/*
 * Brings units into the battle and gives them the bonuses the player has earned. SpawnUnit mounts
 * a skill on its parent, drops a board unit onto empty cells or, when none are free, parks it in
 * the hand, from which SpawnExtraUnit takes it and to which ReturnExtraUnit puts it back. A parked
 * unit stays on the list of spawned units but is inactive, and upgrades meant for it wait in its
 * hand entry. Leaving the hand therefore means clearing old operations and applying kind bonuses,
 * common bonuses and the waiting upgrades anew.
 */
#include "battle/spawning/UnitsController.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationsController.h"
#include "attributes/values/ReferenceAttributes.h"
#include "battle/board/CellsController.h"
#include "battle/events/GameEvents.h"
#include "battle/spawning/UnitsFactory.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "battle/upgrades/MetaUpgrades.h"
#include "economy/gacha/GachaData.h"
#include "economy/gacha/GachaManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/talents/TalentTargets.h"
#include "economy/talents/TalentsManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/tween/TransformTweens.h"
#include "frame/Constants.h"
#include "frame/data/DataManager.h"
#include "frame/events/EventsManager.h"
#include "frame/factories/FactoriesManager.h"

namespace game {
namespace {

constexpr Vector3 kParkingPosition{0, -10, 0};
constexpr float kDropHeight = 5;
constexpr float kDropDuration = 0.35f;

bool IsParked(const Ref<Unit>& unit)
{
    return !unit->GetGameObject()->IsActiveSelf();
}

std::string ParentKeyOf(const UnitData& data)
{
    return data.GetValueOr<StaticsTag, ParentUnitKeyAttribute>();
}

} // namespace

REGISTER_TYPES(UnitsController);

void UnitsController::Describe(TypeBuilder<UnitsController>& type)
{
    type.Field("_cellsController", &UnitsController::_cellsController);
}

void UnitsController::Construct(FactoriesManager& factoriesManager, UnitsManager& unitsManager,
                                DataManager& dataManager, EventsManager& eventsManager, GachaManager& gachaManager,
                                TalentsManager& talentsManager, ItemsManager& itemsManager,
                                UpgradeManager& upgradeManager)
{
    _unitsFactory = factoriesManager.GetFactory<UnitsFactory>();
    _unitsManager = &unitsManager;
    _dataManager = &dataManager;
    _eventsManager = &eventsManager;
    _gachaManager = &gachaManager;
    _metaUpgrades = Make<MetaUpgrades>(unitsManager, talentsManager, itemsManager, upgradeManager);
    dataManager.SetData<UnitsController>(kDataKey, this);
}

Async<Ref<Unit>> UnitsController::SpawnUnit(std::string unitId)
{
    const Ref<UnitData> data = _unitsManager->GetUnitData(unitId);
    if (!data)
        throw Error("There is no unit \"{}\"", unitId);
    const bool isSkill = data->ContainAttribute<StaticsTag, DependentSkillAttribute>();
    const Ref<Unit> unit = co_await (isSkill ? SpawnSkill(data, ParentKeyOf(*data)) : SpawnDefaultUnit(data));
    // A unit in the hand gets its bonuses when it leaves.
    if (!IsParked(unit))
        ApplyCommonBonuses(unit);
    co_return unit;
}

Async<Ref<Unit>> UnitsController::SpawnDefaultUnit(Ref<UnitData> unitData)
{
    const CellList cells = _cellsController->GetEmptyCells(PatternOf(*unitData));
    if (cells.empty())
        co_return co_await CreateExtraUnit(IdOf(*unitData));

    const Vector3 landing = CellsController::GetAveragePosition(cells);
    const Vector3 dropPoint = landing + kUp * kDropHeight;
    const Ref<DraggableUnit> unit = co_await HostOnArrival(cells, SpawnDraggable(IdOf(*unitData), dropPoint));
    OnUnitSpawned.Raise(unit);
    Watch(unit);

    // Set again after hosting, so that the fall starts 5 above the landing point wherever the unit
    // stands by then. The tween is not awaited, so the spawn event goes out without waiting for
    // the landing.
    unit->GetTransform()->SetPosition(dropPoint);
    TweenPositionAxis(unit->GetTransform(), 1, landing.y, kDropDuration).SetEase(Ease::InSine);
    ApplyKindBonuses(unit);
    _eventsManager->Fire(UnitSpawnedEvent{unit});
    co_return unit;
}

Async<Ref<Unit>> UnitsController::SpawnSkill(Ref<UnitData> unitData, std::string parentKey)
{
    // The parent has to be in the battle first: its registered instance provides the mount and the
    // list of skills.
    const Ref<Unit> parent = _dataManager->GetData<Unit>(parentKey);
    const Ref<Transform> mount = parent->GetValueOr<VariablesTag, TransformAttribute>();
    const Ref<Unit> skill = co_await _unitsFactory->SpawnUnit(unitData, mount->Position(), kIdentity, mount);
    skill->GetTransform()->SetLocalRotation(kIdentity);

    // Listed without Watch, so this class does not take the skill off the list when it dies.
    _spawnedUnits.push_back(skill);
    OnUnitSpawned.Raise(skill);
    // RestoreSkills walks this list when the parent comes back from the hand.
    parent->GetAttribute<VariablesTag, SkillsListAttribute>()->Add(skill);
    ApplySkillBonuses(skill, parentKey);
    _eventsManager->Fire(UnitSpawnedEvent{skill});
    co_return skill;
}

Async<Ref<Unit>> UnitsController::CreateExtraUnit(std::string unitId)
{
    const Ref<DraggableUnit> unit = co_await SpawnDraggable(unitId, kParkingPosition);
    // Watched although it is about to be parked, so that ApplyOperationsSet can find it and store
    // upgrades for it.
    Watch(unit);
    unit->Release();
    _hand.push_back({unitId, {}});
    _eventsManager->Fire(ExtraUnitAddedEvent{unitId});
    co_return unit;
}

Async<Ref<DraggableUnit>> UnitsController::SpawnExtraUnit(std::string unitId)
{
    const Ref<DraggableUnit> unit = co_await SpawnDraggable(unitId, kParkingPosition);
    // Taken only after the spawn has succeeded: if SpawnDraggable throws, the hand keeps its
    // entry, and upgrades picked during the wait can still be stored in it.
    _lastTaken = TakeFromHand(unitId);
    Watch(unit);

    ApplyAllBonuses(unit, _lastTaken.upgrades);
    RestoreSkills(*unit);

    _eventsManager->Fire(ExtraUnitRemovedEvent{unitId});
    _eventsManager->Fire(UnitSpawnedEvent{unit});
    co_return unit;
}

void UnitsController::ReturnExtraUnit(Ref<DraggableUnit> unit)
{
    // Goes to the front, so the next unit taken with this id gets these upgrades back. Only the
    // last taken unit's upgrades are remembered, so a return has to come before another
    // SpawnExtraUnit.
    _hand.insert(_hand.begin(), {unit->Id(), std::exchange(_lastTaken.upgrades, {})});
    unit->GetTransform()->SetPosition(kParkingPosition);
    _eventsManager->Fire(ExtraUnitAddedEvent{unit->Id()});
    unit->Release();
}

void UnitsController::ApplyGlobalPassives(Ref<Unit> unit)
{
    for (const auto& pick : _gachaManager->SelectedGachaInfos()) {
        const Ref<GachaData> card = _gachaManager->GetGachaData(pick->Id());
        if (card->IsGlobalPassiveFor(*unit))
            unit->ApplyOperationsSet(card->GetValueOr<StaticsTag, OperationSetIdAttribute>());
    }
}

void UnitsController::ApplyOperationsSet(const std::string& operationsSet, std::string_view unitId)
{
    // The first listed unit with this id takes the upgrade; an id that is not listed is ignored.
    const auto unit = std::ranges::find(_spawnedUnits, unitId, [](const Ref<Unit>& listed) { return listed->Id(); });
    if (unit == _spawnedUnits.end())
        return;
    // Remembered by skill id, because a skill can lose operations when its parent goes to the
    // hand; RestoreSkills then replays this list.
    if ((*unit)->ContainAttribute<ParametersTag, SkillTypeAttribute>())
        _skillUpgrades[(*unit)->Id()].push_back(operationsSet);
    // Both checks matter: the same id can wait in the hand while the instance found is active on
    // the board, and then the upgrade applies at once instead of being stored.
    if (const auto waiting = std::ranges::find(_hand, unitId, &ExtraUnit::id);
        waiting != _hand.end() && IsParked(*unit))
        waiting->upgrades.push_back(operationsSet);
    else
        (*unit)->ApplyOperationsSet(operationsSet);
}

void UnitsController::OnEnable()
{
    ApplyPlayerTalents().Forget();
}

void UnitsController::OnDisable()
{
    _dataManager->ResetData<UnitsController>(kDataKey);
    for (const Ref<Unit>& unit : _spawnedUnits) {
        if (unit)
            unit->OnDead.UnsubscribeAll(this);
    }
}

Async<> UnitsController::ApplyPlayerTalents()
{
    // The player unit is looked up a frame after enabling, which leaves time for it to be
    // registered; if it is still absent, no talents are applied.
    co_await NextFrame(EnabledToken());
    if (const Ref<Unit> player = _dataManager->GetData<Unit>(Constants::Player))
        _metaUpgrades->ApplyMetaPassives<PlayerTargetAttribute>(player);
}

Async<Ref<DraggableUnit>> UnitsController::SpawnDraggable(std::string unitId, Vector3 position)
{
    // The pool may hand out a parked instance, on which global passives picked since then would count twice.
    for (const Ref<Unit>& parked : ParkedInstances(unitId))
        parked->Operations()->Clear();

    const Ref<DraggableUnit> unit = Cast<DraggableUnit>(co_await _unitsFactory->SpawnUnit(unitId, position));
    if (!unit)
        throw Error("\"{}\" is not a unit for the board", unitId);
    co_return unit;
}

void UnitsController::Watch(Ref<Unit> unit)
{
    // The pool can give back an instance that is still listed from its time in the hand; going on
    // would list it twice and subscribe to its death twice.
    if (std::ranges::count(_spawnedUnits, unit) > 0)
        return;
    _spawnedUnits.push_back(unit);
    unit->OnDead.Subscribe(this, &UnitsController::Unwatch);
}

void UnitsController::Unwatch(Ref<Unit> unit)
{
    unit->OnDead.Unsubscribe(this, &UnitsController::Unwatch);
    std::erase(_spawnedUnits, unit);
}

// Returns a separate list, so that TakeFromHand can call Unwatch in its loop while entries leave
// the original.
std::vector<Ref<Unit>> UnitsController::ParkedInstances(std::string_view unitId) const
{
    std::vector<Ref<Unit>> parked = _spawnedUnits;
    std::erase_if(parked, [unitId](const Ref<Unit>& unit) { return !IsParked(unit) || unit->Id() != unitId; });
    return parked;
}

UnitsController::ExtraUnit UnitsController::TakeFromHand(const std::string& unitId)
{
    ExtraUnit taken;
    if (const auto waiting = std::ranges::find(_hand, unitId, &ExtraUnit::id); waiting != _hand.end()) {
        taken = std::move(*waiting);
        _hand.erase(waiting);
    }
    // If the pool gave another instance, the parked one stands for nothing any more and must not attract upgrades.
    if (std::ranges::count(_hand, unitId, &ExtraUnit::id) == 0) {
        for (const Ref<Unit>& parked : ParkedInstances(unitId))
            Unwatch(parked);
    }
    return taken;
}

// Expects a unit without leftover operations, or its bonuses would count twice; SpawnDraggable and
// RestoreSkills do the clearing beforehand.
void UnitsController::ApplyAllBonuses(Ref<Unit> unit, const std::vector<std::string>& upgrades)
{
    ApplyKindBonuses(unit);
    ApplyCommonBonuses(unit);
    for (const std::string& upgrade : upgrades)
        unit->ApplyOperationsSet(upgrade);
}

/// Skills are disabled along with a parent that goes to the hand, which costs them some or all of their operations.
void UnitsController::RestoreSkills(const Unit& parent)
{
    for (const Ref<Unit>& skill : parent.GetValueOr<VariablesTag, SkillsListAttribute>()) {
        // The order matters: leftovers go first, so that a surviving operation does not count
        // twice, then the attributes are applied from the unit's data, and only then come the
        // bonuses and the remembered upgrades.
        skill->Operations()->Clear();
        skill->ApplyDataAttributes(*_unitsManager->GetUnitData(skill->Id()));
        ApplyAllBonuses(skill, _skillUpgrades.GetOr(skill->Id()));
    }
}

void UnitsController::ApplyCommonBonuses(Ref<Unit> unit)
{
    ApplyGlobalPassives(unit);
    _metaUpgrades->ApplyMetaPassives<AllTargetAttribute>(unit);
}

void UnitsController::ApplyKindBonuses(Ref<Unit> unit)
{
    // The first matching kind wins, and a unit of none of these kinds gets nothing here.
    if (unit->ContainAttribute<ParametersTag, HeroTypeAttribute>()) {
        _metaUpgrades->ApplyMetaPassives<HeroesTargetAttribute>(unit);
        _metaUpgrades->ApplyHeroMetaUpgrade(unit);
    } else if (unit->ContainAttribute<ParametersTag, TurretTypeAttribute>()) {
        _metaUpgrades->ApplyMetaPassives<TurretTargetAttribute>(unit);
        _metaUpgrades->ApplyTurretMetaUpgrade(unit);
    } else if (unit->ContainAttribute<ParametersTag, SkillTypeAttribute>()) {
        ApplySkillBonuses(unit, ParentKeyOf(*_unitsManager->GetUnitData(unit->Id())));
    }
}

// Shared by SpawnSkill, which already knows the parent's key, and ApplyKindBonuses, which reads it
// from the skill's data.
void UnitsController::ApplySkillBonuses(Ref<Unit> skill, std::string_view parentKey)
{
    _metaUpgrades->ApplyMetaPassives<SkillTargetAttribute>(skill);
    _metaUpgrades->ApplySkillMetaUpgrade(skill, parentKey);
}

} // namespace game
