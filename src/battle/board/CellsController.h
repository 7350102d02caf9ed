#pragma once

#include "battle/board/Cell.h"
#include "battle/board/PatternType.h"

namespace game {

class DraggableUnit;
class IAttributable;

/// The cells that a search found under a point; too few for the pattern unless `enoughCells`.
struct Footprint {
    CellList cells;
    bool enoughCells = false;
};

/// The merge board. It finds cells and footprints, and knows which units can merge or swap.
class CellsController : public Component {
public:
    static void Describe(TypeBuilder<CellsController>& type);

    const CellList& Cells() const { return _cells; }
    /// For lessons, which take cells out of play for a while.
    void AddCell(Ref<Cell> cell) { _cells.push_back(cell); }
    void RemoveCell(Ref<Cell> cell) { std::erase(_cells, cell); }

    /// Null when no cell is near enough.
    Ref<Cell> GetClosestCell(Vector3 position) const;
    /// The cell that a finger means when its ray ends at this point, at whatever height.
    Ref<Cell> GetTouchedCell(Vector3 point) const;
    Footprint GetClosestCells(Vector3 position, PatternType pattern) const;
    /// The cell under the point, and the first of `sortedCells` that lies beside it along the direction.
    Footprint GetLineCells(const CellList& sortedCells, Vector3 position, Vector3 direction) const;

    /// A free footprint to spawn on; empty when there is none.
    CellList GetEmptyCells(PatternType pattern) const;
    CellList GetRandomEmptyCells(PatternType pattern) const;
    bool HaveEmptyCells(PatternType pattern) const;
    bool HaveEmptyCells(const CellList& sortedCells, Vector3 position, Vector3 direction) const;

    /// Where a unit on these cells stands.
    static Vector3 GetAveragePosition(const CellList& cells);

    static bool IsMergable(Ref<DraggableUnit> draggedUnit, Ref<Cell> cell);
    static bool IsMergable(std::string_view unitId, int unitLevel, Ref<Cell> cell);
    static bool IsSwappable(Ref<DraggableUnit> unit1, Ref<DraggableUnit> unit2);

private:
    Footprint FindFootprint(const CellList& sortedCells, Vector3 position, PatternType pattern) const;
    CellList SortedByDistance(Vector3 position) const;
    CellList EmptyCells() const;

    CellList _cells;
    float _maxSelectDistance = 1;
    float _maxCellDistance = 2;
    float _cellSelectionChance = 1;
};

/// The footprint of a board unit or of its data; an error if it has none.
PatternType PatternOf(const IAttributable& unit);

} // namespace game
