#pragma once

#include "frame/utilities/StopWatch.h"
#include "motion/ai/UnitState.h"

namespace game {

class MovementPathAttribute;
class PreviousMovePositionAttribute;

/// Stands and watches the target, or else the way it first looked.
class IdleState : public UnitState {
public:
    IdleState(Ref<IAttributable> attributable, Ref<Transform> transform, Vector3 startLookDirection,
              bool useStartRotation);

    void Update() override;

private:
    Vector3 _startLookDirection;
    bool _useStartRotation;
};

/// Goes after the target. Completed when near enough, or without one.
class ChasingState : public UnitState {
public:
    ChasingState(Ref<IAttributable> attributable, Ref<Transform> transform, float stopDistance);

    void Update() override;
    void Exit() override { Stand(); }

private:
    float _stopDistance;
};

/// Walks the unit's path once, from its first point, or from the second for a unit that stands past the first
/// already. Completed at the last.
class MoveCheckpointsState : public UnitState {
public:
    MoveCheckpointsState(Ref<IAttributable> attributable, Ref<Transform> transform, float stopDistance);

    void Enter(IStateMachine& stateMachine) override;
    void Update() override;
    void Exit() override;

private:
    /// Null past the end of the path.
    Ref<Transform> PathPoint(std::size_t index) const;

    Ref<MovementPathAttribute> _movementPathAttribute;
    Ref<PreviousMovePositionAttribute> _previousMovePositionAttribute;
    float _stopDistance;
    std::size_t _targetPointIndex = 0;
};

/// Walks a loop of points and dwells at each. Completed while it dwells.
class PatrollingState : public UnitState {
public:
    PatrollingState(Ref<IAttributable> attributable, Ref<Transform> transform, std::vector<Ref<Transform>> patrolPoints,
                    float patrolRate, float stopDistance);

    void Enter(IStateMachine& stateMachine) override;
    void Update() override;
    void Exit() override { Stand(); }

private:
    std::vector<Ref<Transform>> _patrollPoints;
    float _patrollRate; // seconds at each point
    float _stopDistance;
    StopWatch _watch;
    std::size_t _targetPointIndex = 0;
};

} // namespace game
