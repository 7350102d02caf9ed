#pragma once

#include "engine/math/LayerMask.h"
#include "motion/ai/State.h"

namespace game {

class CombatTargetAttribute;
class IAttributable;
class ICombatTarget;
class MovementPathAttribute;

/// How far a body is from the edge of a target.
float GapToTarget(const Transform& body, const ICombatTarget& target);

/// True while two objects are within a distance of each other.
class DistanceCondition : public IStateCondition {
public:
    DistanceCondition(Ref<Transform> origin, Ref<Transform> target, float distance);

    bool Check() const override;

private:
    Ref<Transform> _origin;
    Ref<Transform> _target;
    float _distance;
};

/// True once the unit has been given a path.
class MovePointsExistCondition : public IStateCondition {
public:
    explicit MovePointsExistCondition(Ref<IAttributable> attributable);

    bool Check() const override;

private:
    Ref<MovementPathAttribute> _movementPathAttribute;
};

/// True while the unit has a target. A subclass asks more of that target.
class TargetExistCondition : public IStateCondition {
public:
    explicit TargetExistCondition(Ref<IAttributable> attributable);

    bool Check() const final;

private:
    virtual bool Accepts(const ICombatTarget&) const { return true; }

    Ref<CombatTargetAttribute> _combatTargetAttribute;
};

/// The target's edge is within reach.
class DistanceToTargetCondition : public TargetExistCondition {
public:
    DistanceToTargetCondition(Ref<IAttributable> attributable, Ref<Transform> transform, float distance);

private:
    bool Accepts(const ICombatTarget& target) const override;

    Ref<Transform> _transform;
    float _distance;
};

/// The unit faces its target. The error is linear in the cosine, so 10 allows about 27 degrees.
class FacingTargetCondition : public TargetExistCondition {
public:
    FacingTargetCondition(Ref<IAttributable> attributable, Ref<Transform> transform, float angleError);

private:
    bool Accepts(const ICombatTarget& target) const override;

    Ref<Transform> _transform;
    float _angleError;
};

/// Nothing stands in the line of fire.
class NoObstacleCondition : public TargetExistCondition {
public:
    NoObstacleCondition(Ref<IAttributable> attributable, Ref<Transform> origin, LayerMask obstaclesMask);

private:
    bool Accepts(const ICombatTarget& target) const override;

    Ref<Transform> _origin;
    LayerMask _obstaclesMask;
};

} // namespace game
