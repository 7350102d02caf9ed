/*
 * Searches the board for cells and decides which units may merge or swap. A search starts from the
 * cell closest to a point and, for the two-cell patterns, adds the first neighbour in line from a
 * list that the caller supplies. That list sets the meaning: all cells sorted by distance for a
 * drag, or only the empty ones for a spawn. Nothing is reserved or changed here, so a result holds
 * only until the cells change.
 */
#include "battle/board/CellsController.h"

#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "frame/Constants.h"
#include "frame/data/DataProvider.h"

namespace game {
namespace {

// The least cosine between the line from one cell to another and the axis that they are said to lie along.
constexpr float kAlignment = 0.9f;

Ref<LevelAttribute> LevelOf(const Unit& unit)
{
    return unit.GetAttribute<VariablesTag, LevelAttribute>();
}

} // namespace

class CellsControllerProvider : public DataProvider<CellsController> {};

REGISTER_TYPES(CellsController, CellsControllerProvider);

void CellsController::Describe(TypeBuilder<CellsController>& type)
{
    type.Field("_cells", &CellsController::_cells)
        .Field("_maxSelectDistance", &CellsController::_maxSelectDistance)
        .Field("_maxCellDistance", &CellsController::_maxCellDistance)
        .Field("_cellSelectionChance", &CellsController::_cellSelectionChance);
}

Ref<Cell> CellsController::GetClosestCell(Vector3 position) const
{
    const auto distance = [position](const Ref<Cell>& cell) { return Distance(cell->Position(), position); };
    const auto closest = std::ranges::min_element(_cells, {}, distance);
    // An empty board yields `end()`, which must be ruled out before the iterator is read. A cell
    // exactly at the maximum distance still counts.
    return closest != _cells.end() && distance(*closest) <= _maxSelectDistance ? *closest : nullptr;
}

Ref<Cell> CellsController::GetTouchedCell(Vector3 point) const
{
    // Distances include height, so the point is first moved to the height of the field; otherwise
    // a ray that ends on top of a unit could miss its cell.
    return GetClosestCell(WithY(point, Constants::GameFiledY));
}

Footprint CellsController::GetClosestCells(Vector3 position, PatternType pattern) const
{
    return FindFootprint(SortedByDistance(position), position, pattern);
}

Footprint CellsController::GetLineCells(const CellList& sortedCells, Vector3 position, Vector3 direction) const
{
    // The first cell comes from the whole board, not from `sortedCells`, so it may be occupied.
    const Ref<Cell> first = GetClosestCell(position);
    if (!first)
        return {};
    for (const Ref<Cell>& cell : sortedCells) {
        const Vector3 offset = cell->Position() - first->Position();
        // The absolute value accepts neighbours on both sides. A diagonal neighbour at 45 degrees
        // has a cosine of about 0.71 and is refused; the limit of 0.9 allows roughly 26 degrees.
        if (std::abs(Dot(Normalized(offset), direction)) > kAlignment && Length(offset) <= _maxCellDistance)
            return {{first, cell}, true};
    }
    return {{first}, false};
}

CellList CellsController::GetEmptyCells(PatternType pattern) const
{
    const CellList empty = EmptyCells();
    for (const Ref<Cell>& cell : empty) {
        // A chance below 1 passes over some cells at random, so the result is not always the first
        // footprint that fits.
        if (Random::Value() > _cellSelectionChance)
            continue;
        // Searching from an empty cell's own position finds that cell first, and its neighbour
        // comes from `empty`, so the whole footprint is free.
        if (const Footprint footprint = FindFootprint(empty, cell->Position(), pattern); footprint.enoughCells)
            return footprint.cells;
    }
    return {};
}

CellList CellsController::GetRandomEmptyCells(PatternType pattern) const
{
    CellList cells = GetEmptyCells(pattern);
    // This changes the order of the cells within the footprint found, not the choice of footprint.
    Random::Shuffle(cells);
    return cells;
}

bool CellsController::HaveEmptyCells(PatternType pattern) const
{
    const CellList empty = EmptyCells();
    // There is no random skipping here, so each empty cell is tried until one fits.
    return std::ranges::any_of(
        empty, [&](const Ref<Cell>& cell) { return FindFootprint(empty, cell->Position(), pattern).enoughCells; });
}

bool CellsController::HaveEmptyCells(const CellList& sortedCells, Vector3 position, Vector3 direction) const
{
    return GetLineCells(sortedCells, position, direction).enoughCells;
}

Vector3 CellsController::GetAveragePosition(const CellList& cells)
{
    Vector3 sum = kZero;
    for (const Ref<Cell>& cell : cells)
        sum += cell->Position();
    // An empty list gives the zero vector instead of a division by zero.
    return cells.empty() ? sum : sum / static_cast<float>(cells.size());
}

bool CellsController::IsMergable(Ref<DraggableUnit> draggedUnit, Ref<Cell> cell)
{
    // A unit cannot merge with itself on its own cell, and only units with a turret type merge at
    // all.
    if (cell->GetUnit() == draggedUnit || !draggedUnit->ContainAttribute<ParametersTag, TurretTypeAttribute>())
        return false;
    return IsMergable(draggedUnit->Id(), LevelOf(*draggedUnit)->Value(), cell);
}

bool CellsController::IsMergable(std::string_view unitId, int unitLevel, Ref<Cell> cell)
{
    const Ref<DraggableUnit> unit = Cast<DraggableUnit>(cell->GetUnit());
    const Ref<LevelAttribute> level = unit && unit->Id() == unitId ? LevelOf(*unit) : nullptr;
    // Two units of the same id at level 3 merge if the hosted one's maximum is 5; at level 5 they
    // do not, as 5 < 5 fails.
    return level && level->Value() == unitLevel && unitLevel < level->MaxValue();
}

bool CellsController::IsSwappable(Ref<DraggableUnit> unit1, Ref<DraggableUnit> unit2)
{
    // Equal patterns mean that each unit fits the cells of the other. The null checks must come
    // first, because `PatternOf` needs a unit.
    return unit1 && unit2 && PatternOf(*unit1) == PatternOf(*unit2);
}

Footprint CellsController::FindFootprint(const CellList& sortedCells, Vector3 position, PatternType pattern) const
{
    switch (pattern) {
    case PatternType::Point: {
        // A single cell ignores `sortedCells` and is not checked for being empty; a caller that
        // needs a free one must pass the position of a free cell.
        const Ref<Cell> cell = GetClosestCell(position);
        return cell ? Footprint{{cell}, true} : Footprint();
    }
    case PatternType::Horizontal: return GetLineCells(sortedCells, position, kRight);
    case PatternType::Vertical: return GetLineCells(sortedCells, position, kForward);
    }
    return {};
}

CellList CellsController::SortedByDistance(Vector3 position) const
{
    CellList cells = _cells;
    // The sort works on a copy, as `_cells` keeps its own order. Being stable, it leaves cells at
    // equal distances in board order, so the same point gives the same footprint.
    std::ranges::stable_sort(cells, {},
                             [position](const Ref<Cell>& cell) { return Distance(cell->Position(), position); });
    return cells;
}

CellList CellsController::EmptyCells() const
{
    CellList cells = _cells;
    // Reserved cells are dropped as well, so a place that awaits a spawning unit is not offered
    // again. The rest stay in board order, not sorted by distance.
    std::erase_if(cells, [](const Ref<Cell>& cell) { return !cell->IsEmpty(); });
    return cells;
}

PatternType PatternOf(const IAttributable& unit)
{
    return unit.GetAttribute<CharacteristicsTag, PatternTypeAttribute>()->Value();
}

} // namespace game
