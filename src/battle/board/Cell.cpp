/*
 * Runs one board tile: the unit it hosts, its starting blocker and its highlight colours. Enabling
 * the cell records the tile's own colour and then spawns the blocker, if there is one; disabling
 * it hands the hosted unit back to the factory. Cell and unit refer to each other, and `SetUnit`
 * and `ResetUnit` change both sides together. Highlights are mixed from the recorded colour, so
 * they need `Initialize` to have run.
 */
#include "battle/board/Cell.h"

#include "attributes/values/Characteristics.h"
#include "battle/spawning/UnitsFactory.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "battle/waves/EnemiesHealthMultipliers.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "frame/factories/FactoriesManager.h"

namespace game {
namespace {

// Each is mixed two to one with the tile's own colour.
constexpr Color kAvailable{0, 1, 1, 1};
constexpr Color kSwap{0.5f, 0.5f, 0.5f, 1};
constexpr Color kUnavailable{1, 0, 0, 1};
constexpr Color kMerge{0, 1, 0, 1};

Ref<CellsAttribute> CellsAttributeOf(const HostableUnit& unit)
{
    return unit.GetAttribute<VariablesTag, CellsAttribute>();
}

} // namespace

REGISTER_TYPES(Cell);

void Cell::Describe(TypeBuilder<Cell>& type)
{
    type.Field("_renderer", &Cell::_renderer)
        .Field("_freeCell", &Cell::_freeCell)
        .Field("_haveInitialUnit", &Cell::_haveInitialUnit)
        .Field("_initialUnitId", &Cell::_initialUnitId)
        .Field("_healthModifier", &Cell::_healthModifier);
}

void Cell::Construct(FactoriesManager& factoriesManager, EnemiesHealthMultipliers& enemiesHealthMultipliers)
{
    _unitsFactory = factoriesManager.GetFactory<UnitsFactory>();
    _enemiesHealthMultipliers = &enemiesHealthMultipliers;
}

Ref<HostableUnit> Cell::GetUnit() const
{
    return _unit;
}

void Cell::SetUnit(Ref<HostableUnit> unit)
{
    const Ref<CellsAttribute> cells = CellsAttributeOf(*unit);
    // Setting the same unit twice must not list the cell twice. The unit may not be null, and a
    // different unit hosted before is not told, so call `ResetUnit` first.
    if (std::ranges::count(cells->Cells(), Ref(this)) == 0)
        cells->AddCell(this);
    _unit = unit;
}

void Cell::ResetUnit()
{
    // The unit's list is updated while `_unit` still points to it. On an empty cell this does
    // nothing.
    if (_unit)
        CellsAttributeOf(*_unit)->RemoveCell(this);
    _unit = nullptr;
}

bool Cell::IsEmptyOrHosts(Ref<HostableUnit> unit) const
{
    return IsEmpty() || _unit == unit;
}

void Cell::HighlightAvailable()
{
    Highlight(kAvailable);
}

void Cell::HighlightEmpty()
{
    // This lights a separate marker object instead of tinting the tile. `Paint` hides it, so the
    // next colour highlight or `Unhighlight` ends it.
    _freeCell->SetActive(true);
}

void Cell::HighlightSwap()
{
    Highlight(kSwap);
}

void Cell::HighlightUnavailable()
{
    Highlight(kUnavailable);
}

void Cell::HighlightMerge()
{
    Highlight(kMerge);
    // The hosted unit is marked too, and keeps the mark until `Unhighlight` takes it off.
    if (_unit)
        _unit->AddAttribute<EffectsTag, MergingAttribute>();
}

void Cell::Unhighlight()
{
    Paint(_defaultColor);
    if (_unit)
        _unit->RemoveAttribute<EffectsTag, MergingAttribute>();
}

void Cell::OnEnable()
{
    Initialize().Forget();
}

void Cell::OnDisable()
{
    // The instance goes back to the pool, where it must not remember this cell.
    const Ref<HostableUnit> unit = _unit;
    // `ResetUnit` clears `_unit`, so the release needs the copy taken above.
    ResetUnit();
    _unitsFactory->ReleaseUnit(unit);
}

Async<> Cell::Initialize()
{
    _defaultColor = _renderer->OwnMaterial()->BaseColor();
    if (_haveInitialUnit && !_initialUnitId.empty())
        co_await SpawnInitialUnit();
    // Reached only once the blocker has arrived, so until then nothing can be picked up from the
    // cell.
    _isInitialized = true;
    _isActive = true;
}

Async<> Cell::SpawnInitialUnit()
{
    // The cell stays reserved during the spawn, so searches for empty cells pass it over.
    // `HostOnArrival` ends with `SetUnit`, which is why `_unit` can be used below.
    co_await HostOnArrival({this}, _unitsFactory->SpawnUnit(_initialUnitId, Position()));
    _enemiesHealthMultipliers->ApplyAll(_unit, "Cell Health Multiplier", _healthModifier);

    // Health bars only hear of a value that differs, and have yet to see the new maximum.
    const Ref<HealthAttribute> health = _unit->GetAttribute<CharacteristicsTag, HealthAttribute>();
    const float full = health->Value();
    health->SetValue(full + 1);
    health->SetValue(full);
}

void Cell::Highlight(Color color)
{
    // Starting from the recorded colour keeps successive highlights from piling up. A white tile
    // marked unavailable gets a red of (1 + 2) / 3 = 1, and a green and blue of (1 + 0) / 3, about
    // 0.33.
    const auto mix = [](float own, float added) { return (own + 2 * added) / 3; };
    const Color& own = _defaultColor;
    Paint({mix(own.r, color.r), mix(own.g, color.g), mix(own.b, color.b), mix(own.a, color.a)});
}

void Cell::Paint(Color color)
{
    _freeCell->SetActive(false);
    _renderer->OwnMaterial()->SetBaseColor(color);
}

CellList CellsOf(const HostableUnit& unit)
{
    return CellsAttributeOf(unit)->Cells();
}

} // namespace game
