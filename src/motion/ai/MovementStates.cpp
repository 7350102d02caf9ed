/*
 * Drives where a unit stands, walks and looks while one of these states is active. Each Update
 * measures the unit against a target or point, writes the shared move position and sets the stage,
 * which conditions read to open a transition. Nothing here moves the transform itself: walking
 * means setting the move position, and standing means setting it to the unit's own place. The
 * walking states therefore end with Stand in Exit, so the next state does not inherit a
 * destination.
 */
#include "motion/ai/MovementStates.h"

#include "battle/waves/MovementPath.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "frame/utilities/TransformExtensions.h"
#include "motion/ai/UnitConditions.h"

namespace game {

IdleState::IdleState(Ref<IAttributable> attributable, Ref<Transform> transform, Vector3 startLookDirection,
                     bool useStartRotation)
    : UnitState(attributable, transform), _startLookDirection(startLookDirection), _useStartRotation(useStartRotation)
{}

// Never sets _stage, so it stays Running from Enter on and a completion condition on this state
// does not open. With neither a target nor _useStartRotation the unit keeps its heading.
void IdleState::Update()
{
    if (const Ref<ICombatTarget> target = Target())
        TurnToward(target->Position());
    else if (_useStartRotation)
        LookInDirectionSmooth(_transform, _startLookDirection, TurnStep());
}

ChasingState::ChasingState(Ref<IAttributable> attributable, Ref<Transform> transform, float stopDistance)
    : UnitState(attributable, transform), _stopDistance(stopDistance)
{}

void ChasingState::Update()
{
    // Read once, so the check, the walk and the turn all use the same target.
    const Ref<ICombatTarget> target = Target();
    // The gap runs to the target's edge: with a stop distance of 2 and a radius of 1, a unit 4
    // away has a gap of 3 and walks, and at 3 away it stands. The destination is written again on
    // each update because the target may move.
    if (target && GapToTarget(*_transform, *target) > _stopDistance) {
        WalkTo(target->Position());
        _stage = StateStage::Running;
        return;
    }
    Stand();
    if (target)
        TurnToward(target->Position());
    // Not final: if the target draws away while this state is still active, the next Update sets
    // Running again.
    _stage = StateStage::Completed;
}

MoveCheckpointsState::MoveCheckpointsState(Ref<IAttributable> attributable, Ref<Transform> transform,
                                           float stopDistance)
    : UnitState(attributable, transform),
      _movementPathAttribute(attributable->GetAttribute<VariablesTag, MovementPathAttribute>()),
      _previousMovePositionAttribute(attributable->GetAttribute<VariablesTag, PreviousMovePositionAttribute>()),
      _stopDistance(stopDistance)
{}

void MoveCheckpointsState::Enter(IStateMachine& stateMachine)
{
    UnitState::Enter(stateMachine);
    _targetPointIndex = 0;
    // Until a point has been reached or passed there is no previous one, and kZero stands for
    // that.
    _previousMovePositionAttribute->SetValue(kZero);
    const Ref<Transform> first = PathPoint(0);
    if (!first) {
        Log::Error("The path of {} has no points", _transform->ObjectName());
        // The destination becomes the unit's own place, so the next Update finds it within reach,
        // finds no next point and completes.
        Stand();
        return;
    }
    // A unit placed in its queue may stand a little way down the first leg already: walking back to the first point
    // would open the gap to the one ahead of it.
    const Ref<Transform> second = PathPoint(1);
    // The sign of the dot product tells which side of the first point the unit is on. With points
    // at x = 0 and x = 10, a unit at x = 3 gives 30 and heads for the second; one at x = -2 gives
    // -20 and heads for the first. Exactly on the first point gives 0, and Update then moves it
    // on.
    if (second && Dot(_transform->Position() - first->Position(), second->Position() - first->Position()) > 0) {
        _targetPointIndex = 1;
        _previousMovePositionAttribute->SetValue(first->Position());
        WalkTo(second->Position());
    } else {
        WalkTo(first->Position());
    }
}

void MoveCheckpointsState::Update()
{
    if (!IsWithin(_stopDistance, MovePosition())) {
        _stage = StateStage::Running;
    } else if (const Ref<Transform> next = PathPoint(_targetPointIndex + 1)) {
        ++_targetPointIndex;
        // Must come before WalkTo, which overwrites the move position that is being saved here.
        _previousMovePositionAttribute->SetValue(MovePosition());
        WalkTo(next->Position());
    } else {
        _stage = StateStage::Completed;
    }
}

void MoveCheckpointsState::Exit()
{
    // Saves the point the unit was heading for, so it has to run before Stand replaces that with
    // the unit's own place.
    _previousMovePositionAttribute->SetValue(MovePosition());
    Stand();
}

Ref<Transform> MoveCheckpointsState::PathPoint(std::size_t index) const
{
    const Ref<MovementPath> path = _movementPathAttribute->Value();
    return path && index < path->PathPoints().size() ? path->PathPoints()[index] : nullptr;
}

PatrollingState::PatrollingState(Ref<IAttributable> attributable, Ref<Transform> transform,
                                 std::vector<Ref<Transform>> patrolPoints, float patrolRate, float stopDistance)
    : UnitState(attributable, transform),
      _patrollPoints(std::move(patrolPoints)),
      _patrollRate(patrolRate),
      _stopDistance(stopDistance)
{}

// Only the dwell time starts afresh. _targetPointIndex is kept, so a patrol that was broken off
// resumes at the same point.
void PatrollingState::Enter(IStateMachine& stateMachine)
{
    UnitState::Enter(stateMachine);
    _watch.Reset();
}

void PatrollingState::Update()
{
    // An empty list of points makes at() throw here, which also keeps the modulo below from
    // dividing by zero.
    const Vector3 point = _patrollPoints.at(_targetPointIndex)->Position();
    if (!IsWithin(_stopDistance, point)) {
        WalkTo(point);
        _stage = StateStage::Running;
        return;
    }
    TurnToward(point);
    // Ticks only within the stop distance, so the time spent walking does not count towards the
    // dwell.
    _watch.Tick(Time::DeltaTime());
    if (_watch.Check(_patrollRate)) {
        _watch.Reset();
        // Wraps round: with three points, index 2 gives (2 + 1) % 3 = 0. The stage stays Completed
        // for this update, and the next one sets Running if the new point is out of reach.
        _targetPointIndex = (_targetPointIndex + 1) % _patrollPoints.size();
    }
    _stage = StateStage::Completed;
}

} // namespace game
