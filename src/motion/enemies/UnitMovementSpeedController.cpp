#include "motion/enemies/UnitMovementSpeedController.h"

#include "attributes/operations/OperationInfo.h"
#include "battle/units/Unit.h"
#include "combat/effects/GameplayAttributes.h"
#include "motion/enemies/PathAhead.h"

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
    const std::vector<Walker>& walkers = WalkersThisFrame();
    const Vector3 start = LegStart(*_unit);
    const Vector3 end = LegEnd(*_unit);
    const float progress = CalculateSegmentProgress(PositionOf(*_unit), start, end);
    if (const Ref<Unit> onSameLeg = CheckUnitsInSegment(walkers, start, end, progress))
        return onSameLeg;
    const auto points = PathAhead(*_unit);
    return points.size() > 1 ? CheckUnitsInSegment(walkers, end, points[1]->Position(), -kInfinity) : nullptr;
}

const std::vector<UnitMovementSpeedController::Walker>& UnitMovementSpeedController::WalkersThisFrame()
{
    struct Cache {
        const Application* application = nullptr;
        std::int64_t frame = -1;
        ObjectId spawner;
        std::vector<Walker> walkers;
    };
    static Cache cache;
    if (cache.application == &Application::Current() && cache.frame == Time::FrameCount() &&
        cache.spawner == WatchedSpawner())
        return cache.walkers;

    cache.application = &Application::Current();
    cache.frame = Time::FrameCount();
    cache.spawner = WatchedSpawner();
    cache.walkers.clear(); // keeps its room for the next frame
    for (const Ref<Unit>& unit : LivingEnemies())
        cache.walkers.push_back({unit, PositionOf(*unit), LegStart(*unit), LegEnd(*unit)});
    return cache.walkers;
}

Ref<Unit> UnitMovementSpeedController::CheckUnitsInSegment(const std::vector<Walker>& walkers, Vector3 start,
                                                           Vector3 end, float minProgress) const
{
    const Leg leg(start, end);
    Ref<Unit> best;
    float bestProgress = kMaxFloat;
    // Most walk other legs, so that is asked first.
    for (const Walker& other : walkers) {
        if (!Approximately(other.legEnd, end) || !Approximately(other.legStart, start))
            continue;
        const float progress = leg.ProgressOf(other.position);
        if (progress > minProgress && progress < bestProgress && other.unit != _unit) {
            best = other.unit;
            bestProgress = progress;
        }
    }
    return best;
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
