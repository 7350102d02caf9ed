/*
 * Waits for the board, finds empty cells that fit the unit's pattern, and has the factory make the
 * unit at their average position.
 */
#include "battle/steps/SpawnUnitBehaviour.h"

#include "battle/board/CellsController.h"
#include "battle/spawning/UnitsFactory.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsManager.h"
#include "frame/Constants.h"
#include "frame/data/DataManager.h"
#include "frame/factories/FactoriesManager.h"

namespace game {

REGISTER_TYPES(SpawnUnitBehaviour);

void SpawnUnitBehaviour::Describe(TypeBuilder<SpawnUnitBehaviour>& type)
{
    type.Field("_unitId", &SpawnUnitBehaviour::_unitId).Shorthand("_unitId");
}

void SpawnUnitBehaviour::Construct(DataManager& dataManager, FactoriesManager& factoriesManager,
                                   UnitsManager& unitsManager)
{
    _dataManager = &dataManager;
    _unitsFactory = factoriesManager.GetFactory<UnitsFactory>();
    _unitsManager = &unitsManager;
}

Async<bool> SpawnUnitBehaviour::Execute(CancellationToken)
{
    const Ref<CellsController> board = _dataManager->GetData<CellsController>(Constants::CellsController);
    // Every cell has to be initialized before the search for empty ones below.
    co_await WaitUntil([board] { return std::ranges::all_of(board->Cells(), &Cell::IsInitialized); });

    const CellList cells = board->GetEmptyCells(PatternOf(*_unitsManager->GetUnitData(_unitId)));
    if (cells.empty())
        co_return false;

    const Vector3 position = CellsController::GetAveragePosition(cells);
    // The cells are handed over together with the pending spawn, not after it has finished.
    const Ref<Unit> unit = co_await HostOnArrival(cells, _unitsFactory->SpawnUnit(_unitId, position));
    // The factory placed the unit at least a frame ago, so it is put back on the exact spot in
    // case it has moved since.
    unit->GetTransform()->SetPosition(position);
    co_return true;
}

} // namespace game
