/*
 * Answers questions about a unit's surroundings for use in transitions. The attributes are looked
 * up once, on construction, while their values are read on each Check, so a new target or path
 * counts at once. Conditions about the target share one Check, which first makes sure that there
 * is a target and then lets the subclass judge it through Accepts.
 */
#include "motion/ai/UnitConditions.h"

#include "battle/waves/MovementPath.h"
#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/physics/Physics.h"

namespace game {

// Negative once the body is inside the target's radius: 5 apart with a radius of 1.5 gives 3.5,
// and 1 apart gives -0.5. ChasingState measures with this too, so its stop distance and
// DistanceToTargetCondition's reach compare directly.
float GapToTarget(const Transform& body, const ICombatTarget& target)
{
    return Distance(body.Position(), target.Position()) - target.Radius();
}

DistanceCondition::DistanceCondition(Ref<Transform> origin, Ref<Transform> target, float distance)
    : _origin(origin), _target(target), _distance(distance)
{}

bool DistanceCondition::Check() const
{
    // Measured between the two positions, with no radius taken off. A null target gives false, but
    // the origin must be there.
    return _target && Distance(_origin->Position(), _target->Position()) <= _distance;
}

MovePointsExistCondition::MovePointsExistCondition(Ref<IAttributable> attributable)
    : _movementPathAttribute(attributable->GetAttribute<VariablesTag, MovementPathAttribute>())
{}

bool MovePointsExistCondition::Check() const
{
    // Tests only that a path is set; a path without points passes as well.
    return _movementPathAttribute->Value() != nullptr;
}

TargetExistCondition::TargetExistCondition(Ref<IAttributable> attributable)
    : _combatTargetAttribute(attributable->GetAttribute<VariablesTag, CombatTargetAttribute>())
{}

bool TargetExistCondition::Check() const
{
    const Ref<ICombatTarget> target = _combatTargetAttribute->Value();
    // The null test comes first, so an override of Accepts can rely on a real target.
    return target && Accepts(*target);
}

DistanceToTargetCondition::DistanceToTargetCondition(Ref<IAttributable> attributable, Ref<Transform> transform,
                                                     float distance)
    : TargetExistCondition(attributable), _transform(transform), _distance(distance)
{}

bool DistanceToTargetCondition::Accepts(const ICombatTarget& target) const
{
    return GapToTarget(*_transform, target) <= _distance;
}

FacingTargetCondition::FacingTargetCondition(Ref<IAttributable> attributable, Ref<Transform> transform,
                                             float angleError)
    : TargetExistCondition(attributable), _transform(transform), _angleError(angleError)
{}

bool FacingTargetCondition::Accepts(const ICombatTarget& target) const
{
    const Vector3 direction = Normalized(Flat(target.Position() - _transform->Position()));
    // Moves the cosine from -1..1 to 0..1, which the next line maps to an error of 180..0. Only 0,
    // 90 and 180 degrees come out as themselves: at 60 degrees the cosine 0.5 gives 0.75, and so
    // an error of 45.
    const float alignment = (Dot(direction, _transform->Forward()) + 1.0f) * 0.5f;
    return Lerp(180.0f, 0.0f, alignment) <= _angleError;
}

NoObstacleCondition::NoObstacleCondition(Ref<IAttributable> attributable, Ref<Transform> origin,
                                         LayerMask obstaclesMask)
    : TargetExistCondition(attributable), _origin(origin), _obstaclesMask(obstaclesMask)
{}

bool NoObstacleCondition::Accepts(const ICombatTarget& target) const
{
    const Vector3 line = target.CenterPosition() - _origin->Position();
    // The ray is only as long as the line to the target's centre, so obstacles behind that do not
    // count. Anything on the mask's layers before it does, including the target's own body if its
    // layer is in the mask.
    return !Physics::Raycast(Ray(_origin->Position(), Normalized(line)), Length(line), _obstaclesMask);
}

} // namespace game
