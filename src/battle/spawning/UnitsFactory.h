#pragma once

#include "battle/units/UnitKey.h"
#include "engine/Core.h"
#include "frame/assets/AssetContracts.h"
#include "frame/factories/FactoriesConfig.h"

namespace game {

class AssetsManager;
class Unit;
class UnitData;
class UnitsManager;

/// Makes the pooled units of a battle: placed, named and given their data's attributes.
class UnitsFactory : public AbstractFactoryConfig {
public:
    static void Describe(TypeBuilder<UnitsFactory>& type);
    void Construct(UnitsManager& charactersManager, AssetsManager& assetsManager);

    /// Completes a frame after the unit went live; at once and with null for a unit that has no template.
    Async<Ref<Unit>> SpawnUnit(std::string unitId, Vector3 position, Quaternion rotation = kIdentity,
                               Ref<Transform> parent = nullptr);
    Async<Ref<Unit>> SpawnUnit(Ref<UnitData> unitData, Vector3 position, Quaternion rotation = kIdentity,
                               Ref<Transform> parent = nullptr);
    void ReleaseUnit(Ref<Unit> unit);

private:
    OrderedMap<UnitKey, std::shared_ptr<AddressableInstantiateContract<Unit>>> _unitContracts;
    Ref<UnitsManager> _unitsManager;
    Ref<AssetsManager> _assetsManager;
};

} // namespace game
