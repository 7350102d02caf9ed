#include "motion/enemies/UnitMovementSpeedController.h"

#include "attributes/operations/OperationInfo.h"
#include "battle/units/Unit.h"
#include "combat/effects/GameplayAttributes.h"
#include "motion/enemies/PathAhead.h"

#include <cstring>

namespace game {
namespace {

constexpr float kReleaseRangeFactor = 1.5f; // a leader is let go this much farther off than it was found

Ref<MovementSpeedAttribute> SpeedOf(const Unit& unit)
{
    return unit.GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
}

Vector3 PositionOf(const Unit& unit)
{
    return unit.GetTransform()->Position();
}

Vector3 LegStart(const Unit& unit)
{
    return unit.GetValueOr<VariablesTag, PreviousMovePositionAttribute>();
}

Vector3 LegEnd(const Unit& unit)
{
    return unit.GetValueOr<VariablesTag, MovePositionAttribute>();
}

/// A new bonus replaces the old in two steps, each telling the follower of a new speed. Were every follower to
/// apply its own bonus at once, each place down a column would answer twice as often as the one before it. So
/// while one applies its bonus, those behind it only note theirs, and apply it, once, when their turn comes.
struct Column {
    bool isSettling = false;
    std::vector<Ref<UnitMovementSpeedController>> waiting;
};

Column& TheColumn()
{
    static Column column;
    return column;
}

constexpr std::size_t kNoWalker = std::numeric_limits<std::size_t>::max();

/// Finds the walked leg that is the same to the bit as another, by a hash of its ends.
class LegTable {
public:
    /// Makes room for the legs of this many walkers.
    void Clear(std::size_t walkers)
    {
        std::size_t size = 16;
        while (size < 2 * walkers)
            size *= 2;
        _slots.assign(size, 0);
    }

    /// The number of the leg from `start` to `end` among `legs`, counted from 1; 0 when there is none yet, to be set.
    template <class Legs>
    std::uint32_t& SlotOf(Vector3 start, Vector3 end, const Legs& legs)
    {
        const std::array<Vector3, 2> ends{start, end};
        std::array<std::uint32_t, 6> bits;
        std::memcpy(bits.data(), ends.data(), sizeof(bits));
        std::uint64_t hash = 0;
        for (const std::uint32_t word : bits)
            hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t slot = hash >> 40 & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t number = _slots[slot];
            if (number == 0 || (std::memcmp(&legs[number - 1].start, &start, sizeof(Vector3)) == 0 &&
                                std::memcmp(&legs[number - 1].end, &end, sizeof(Vector3)) == 0))
                return _slots[slot];
        }
    }

private:
    std::vector<std::uint32_t> _slots;
};

/// A leg's measures, taken once for all the walkers whose progress along it is asked.
class Leg {
public:
    Leg(Vector3 start, Vector3 end)
        : _start(start),
          _along(end - start),
          _sqrLength(SqrDistance(start, end)),
          _isSet(!IsZero(start) && !IsZero(end) && !Approximately(start, end))
    {}

    float ProgressOf(Vector3 position) const { return _isSet ? Dot(position - _start, _along) / _sqrLength : 0.0f; }

private:
    Vector3 _start;
    Vector3 _along;
    float _sqrLength;
    bool _isSet;
};

} // namespace

REGISTER_TYPES(UnitMovementSpeedController);

void UnitMovementSpeedController::Describe(TypeBuilder<UnitMovementSpeedController>& type)
{
    type.Field("_unit", &UnitMovementSpeedController::_unit)
        .Field("_detectionRange", &UnitMovementSpeedController::_detectionRange)
        .Field("_comparisonEpsilon", &UnitMovementSpeedController::_comparisonEpsilon);
}

float UnitMovementSpeedController::CalculateSegmentProgress(Vector3 position, Vector3 start, Vector3 end)
{
    return Leg(start, end).ProgressOf(position);
}

void UnitMovementSpeedController::OnEnable()
{
    TakeBaseSpeed(EnabledToken()).Forget();
}

void UnitMovementSpeedController::OnDisable()
{
    UnsubscribeFromNearestUnit();
    _nearestUnit = nullptr;
    _currentSpeedBonus = 0.0f;
    _baseSpeed = 0.0f;
}

Async<> UnitMovementSpeedController::TakeBaseSpeed(CancellationToken token)
{
    // The unit's data arrives after it is enabled.
    co_await NextFrame(token);
    _baseSpeed = SpeedOf(*_unit)->Value();
}

void UnitMovementSpeedController::AdjustSpeed()
{
    if (!IsNearestUnitValid())
        FindAndAssignNearestUnit();
    if (_nearestUnit)
        HandleNearestUnitSpeed();
    else
        AdjustUnitSpeedBonus(0.0f);
}

bool UnitMovementSpeedController::IsNearestUnitValid() const
{
    return _nearestUnit && !_nearestUnit->IsDead() &&
           Distance(PositionOf(*_nearestUnit), PositionOf(*_unit)) < _detectionRange * kReleaseRangeFactor;
}

void UnitMovementSpeedController::FindAndAssignNearestUnit()
{
    if (!HasSpawnController())
        return;
    UnsubscribeFromNearestUnit();
    const Ref<Unit> ahead = FindNearestUnitAhead();
    const bool isNear = ahead && Length(Flat(PositionOf(*ahead) - PositionOf(*_unit))) < _detectionRange;
    _nearestUnit = isNear ? ahead : nullptr;
    if (!isNear)
        return;
    ahead->OnDead.Subscribe(this, &UnitMovementSpeedController::OnNearestUnitDeadHandler);
    SpeedOf(*ahead)->OnValueChanged.Subscribe(this, &UnitMovementSpeedController::OnValueChangeHandler);
}

Ref<Unit> UnitMovementSpeedController::FindNearestUnitAhead()
{
    const Walkers& walkers = WalkersThisFrame();
    const Vector3 start = LegStart(*_unit);
    const Vector3 end = LegEnd(*_unit);
    const float progress = CalculateSegmentProgress(PositionOf(*_unit), start, end);
    if (const Ref<Unit> onSameLeg = CheckUnitsInSegment(walkers, start, end, progress))
        return onSameLeg;
    const auto points = PathAhead(*_unit);
    return points.size() > 1 ? CheckUnitsInSegment(walkers, end, points[1]->Position(), -kInfinity) : nullptr;
}

const UnitMovementSpeedController::Walkers& UnitMovementSpeedController::WalkersThisFrame()
{
    struct Cache {
        const Application* application = nullptr;
        std::int64_t frame = -1;
        ObjectId spawner;
        Walkers walkers;
        LegTable table;
    };
    static Cache cache;
    if (cache.application == &Application::Current() && cache.frame == Time::FrameCount() &&
        cache.spawner == WatchedSpawner())
        return cache.walkers;

    cache.application = &Application::Current();
    cache.frame = Time::FrameCount();
    cache.spawner = WatchedSpawner();
    // Both keep their room for the next frame.
    std::vector<Walker>& walkers = cache.walkers.walkers;
    std::vector<WalkedLeg>& legs = cache.walkers.legs;
    walkers.clear();
    legs.clear();
    const std::span<const Ref<Unit>> units = SpawnedEnemies();
    cache.table.Clear(units.size());
    for (const Ref<Unit>& unit : units) {
        if (!IsLiving(unit))
            continue;
        const std::size_t at = walkers.size();
        walkers.push_back({unit, PositionOf(*unit), kNoWalker});
        const Vector3 start = LegStart(*unit);
        const Vector3 end = LegEnd(*unit);
        std::uint32_t& slot = cache.table.SlotOf(start, end, legs);
        if (slot == 0) {
            legs.push_back({start, end, at, at});
            slot = static_cast<std::uint32_t>(legs.size());
        } else {
            WalkedLeg& leg = legs[slot - 1];
            walkers[leg.last].nextOnLeg = at;
            leg.last = at;
        }
    }
    return cache.walkers;
}

Ref<Unit> UnitMovementSpeedController::CheckUnitsInSegment(const Walkers& walkers, Vector3 start, Vector3 end,
                                                           float minProgress) const
{
    const Leg leg(start, end);
    std::size_t best = kNoWalker;
    float bestProgress = kMaxFloat;
    for (const WalkedLeg& walked : walkers.legs) {
        if (!Approximately(walked.end, end) || !Approximately(walked.start, start))
            continue;
        // Legs near enough to count as this one are taken one after another, so a tie goes to the first walker.
        for (std::size_t at = walked.first; at != kNoWalker; at = walkers.walkers[at].nextOnLeg) {
            const Walker& other = walkers.walkers[at];
            const float progress = leg.ProgressOf(other.position);
            if (progress > minProgress &&
                (progress < bestProgress || (progress == bestProgress && best != kNoWalker && at < best)) &&
                other.unit != _unit) {
                best = at;
                bestProgress = progress;
            }
        }
    }
    return best == kNoWalker ? nullptr : walkers.walkers[best].unit;
}

void UnitMovementSpeedController::HandleNearestUnitSpeed()
{
    const float speed = SpeedOf(*_nearestUnit)->Value();
    if (speed >= _baseSpeed)
        AdjustUnitSpeedBonus(0.0f);
    else if (speed < _baseSpeed - _comparisonEpsilon)
        AdjustUnitSpeedBonus(speed - _baseSpeed);
}

void UnitMovementSpeedController::AdjustUnitSpeedBonus(float value)
{
    if (AreFloatsEqual(_currentSpeedBonus, value))
        return;
    _currentSpeedBonus = value;
    Column& column = TheColumn();
    if (column.isSettling) {
        if (!std::exchange(_isWaiting, true))
            column.waiting.emplace_back(this);
        return;
    }

    // Cleared even when an application fails, so that the next change is not taken for part of this one.
    struct Settling {
        Column& column;
        ~Settling()
        {
            for (const Ref<UnitMovementSpeedController>& follower : column.waiting) {
                if (follower)
                    follower->_isWaiting = false;
            }
            column.waiting.clear();
            column.isSettling = false;
        }
    } settling{column};
    column.isSettling = true;
    ApplySpeedBonus();
    for (std::size_t next = 0; next < column.waiting.size(); ++next) {
        const Ref<UnitMovementSpeedController> follower = column.waiting[next];
        if (!follower)
            continue;
        follower->_isWaiting = false;
        if (follower->IsActiveAndEnabled())
            follower->ApplySpeedBonus();
    }
}

void UnitMovementSpeedController::ApplySpeedBonus()
{
    _unit->ApplyOperationInfo(OperationInfo::Constant<MovementSpeedAttribute>(
        "Near units adjuster", OperationType::Increment, SelectionBehavior::Replace, _currentSpeedBonus));
}

void UnitMovementSpeedController::UnsubscribeFromNearestUnit()
{
    if (!_nearestUnit)
        return;
    _nearestUnit->OnDead.UnsubscribeAll(this);
    SpeedOf(*_nearestUnit)->OnValueChanged.UnsubscribeAll(this);
}

void UnitMovementSpeedController::OnNearestUnitDeadHandler()
{
    UnsubscribeFromNearestUnit();
    _nearestUnit = nullptr;
    FindAndAssignNearestUnit();
    AdjustUnitSpeedBonus(0.0f);
}

void UnitMovementSpeedController::OnValueChangeHandler()
{
    if (IsNearestUnitValid())
        HandleNearestUnitSpeed();
}

} // namespace game
