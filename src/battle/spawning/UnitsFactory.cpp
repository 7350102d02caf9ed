/*
 * Turns a unit id or its data into a placed, live unit. The id overload looks up the data and
 * hands on to the data overload, which finds the contract by id, asks the assets manager for an
 * instance, then names it, places it and gives it its attributes. An unknown id throws, while data
 * without a contract yields null.
 */
#include "battle/spawning/UnitsFactory.h"

#include "attributes/bag/AttributableIds.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "engine/physics/NavigationAgent.h"
#include "frame/assets/AssetsManager.h"

namespace game {

REGISTER_TYPES(UnitsFactory);

void UnitsFactory::Describe(TypeBuilder<UnitsFactory>& type)
{
    type.Field("_unitContracts", &UnitsFactory::_unitContracts);
}

void UnitsFactory::Construct(UnitsManager& charactersManager, AssetsManager& assetsManager)
{
    _unitsManager = &charactersManager;
    _assetsManager = &assetsManager;
}

Async<Ref<Unit>> UnitsFactory::SpawnUnit(std::string unitId, Vector3 position, Quaternion rotation,
                                         Ref<Transform> parent)
{
    const Ref<UnitData> data = _unitsManager->GetUnitData(unitId);
    if (!data)
        throw Error("There is no unit \"{}\"", unitId);
    co_return co_await SpawnUnit(data, position, rotation, parent);
}

Async<Ref<Unit>> UnitsFactory::SpawnUnit(Ref<UnitData> unitData, Vector3 position, Quaternion rotation,
                                         Ref<Transform> parent)
{
    const UnitKey key(IdOf(*unitData));
    const auto contract = _unitContracts.GetOr(key);
    if (!contract)
        co_return nullptr;

    _assetsManager->EnqueueContract(contract);
    const Ref<Unit> unit = co_await _assetsManager->GetAsset<Unit>(contract, parent);
    if (!unit)
        co_return nullptr;

    if (const Ref<UnitAttribute> id = unit->GetAttribute<ParametersTag, UnitAttribute>())
        id->SetValue(key.value);
    if (const Ref<NavigationAgent> agent = unit->GetComponent<NavigationAgent>())
        agent->Warp(position);
    else
        unit->GetTransform()->SetPosition(position);
    unit->GetTransform()->SetRotation(rotation);
    // Done on every spawn, because a pooled instance may still hold values from its last use.
    unit->ApplyDataAttributes(*unitData);

    co_await NextFrame(Phase::FrameStart);
    co_return unit;
}

void UnitsFactory::ReleaseUnit(Ref<Unit> unit)
{
    // Null is accepted, so the result of a failed spawn can be passed straight in.
    if (unit)
        unit->Release();
}

} // namespace game
