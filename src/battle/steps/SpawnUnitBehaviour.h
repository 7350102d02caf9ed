#pragma once

#include "battle/flow/IGameplayBehaviour.h"

namespace game {

class DataManager;
class FactoriesManager;
class UnitsFactory;
class UnitsManager;

/// Puts a starting unit on the board. It gets no bonuses, and cards do not upgrade it.
class SpawnUnitBehaviour : public IGameplayBehaviour {
public:
    static void Describe(TypeBuilder<SpawnUnitBehaviour>& type);
    void Construct(DataManager& dataManager, FactoriesManager& factoriesManager, UnitsManager& unitsManager);

    /// False when the board has no room for it.
    Async<bool> Execute(CancellationToken token = {}) override;

private:
    std::string _unitId;
    Ref<DataManager> _dataManager;
    Ref<UnitsFactory> _unitsFactory;
    Ref<UnitsManager> _unitsManager;
};

} // namespace game
