#pragma once

#include "engine/Core.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

namespace game {

class EnemiesHealthMultipliers;
class FactoriesManager;
class HostableUnit;
class UnitsFactory;

/// One tile of the board. It hosts at most one unit, may start with a blocker, and lights up during a drag.
class Cell : public Component {
public:
    static void Describe(TypeBuilder<Cell>& type);
    void Construct(FactoriesManager& factoriesManager, EnemiesHealthMultipliers& enemiesHealthMultipliers);

    Vector3 Position() const { return GetTransform()->Position(); }
    bool IsInitialized() const { return _isInitialized; }
    bool HaveInitialUnit() const { return _haveInitialUnit; }
    const std::string& InitialUnitId() const { return _initialUnitId; }

    /// Nothing can be picked up from a cell that is not active.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }

    Ref<HostableUnit> GetUnit() const;
    /// These keep the unit's own list of cells in step.
    void SetUnit(Ref<HostableUnit> unit);
    void ResetUnit();

    /// A reserved cell waits for a unit that is being spawned.
    void SetReserved(bool reserved) { _isReserved = reserved; }
    bool IsEmpty() const { return !_unit && !_isReserved; }
    bool IsEmptyOrHosts(Ref<HostableUnit> unit) const;

    void HighlightAvailable();
    void HighlightEmpty();
    void HighlightSwap();
    void HighlightUnavailable();
    void HighlightMerge();
    void Unhighlight();

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> Initialize();
    Async<> SpawnInitialUnit();
    void Highlight(Color color);
    void Paint(Color color);

    Ref<Renderer> _renderer;
    Ref<GameObject> _freeCell;
    bool _haveInitialUnit = false;
    std::string _initialUnitId;
    float _healthModifier = 1;

    Ref<HostableUnit> _unit;
    Color _defaultColor;
    bool _isInitialized = false;
    bool _isActive = false;
    bool _isReserved = false;
    Ref<UnitsFactory> _unitsFactory;
    Ref<EnemiesHealthMultipliers> _enemiesHealthMultipliers;
};

using CellList = std::vector<Ref<Cell>>;

/// A copy of the list of cells that the unit stands on.
CellList CellsOf(const HostableUnit& unit);

/// Keeps the cells reserved while a unit is being spawned, then has them host it.
template <class T>
Async<Ref<T>> HostOnArrival(CellList cells, Async<Ref<T>> spawn)
{
    const auto reserve = [&cells](bool reserved) {
        for (const Ref<Cell>& cell : cells)
            cell->SetReserved(reserved);
    };
    reserve(true);
    const Finally release(cells.front(), [&] { reserve(false); });
    const Ref<T> unit = co_await spawn;
    for (const Ref<Cell>& cell : cells)
        cell->SetUnit(Cast<HostableUnit>(unit));
    co_return unit;
}

} // namespace game
