/*
 * Turns each write of a projectile's move position into one physics cast over its recent path and
 * raises an event on a hit. Arm seeds the position buffer and subscribes, HandleValueChanges
 * sweeps from the oldest entry to the new position, and the subclasses choose the shape of the
 * cast. OnDisable unsubscribes and empties the buffer, so that no sweep joins two lives.
 */
#include "motion/projectiles/ProjectileCollisionDetector.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/Characteristics.h"
#include "combat/effects/GameplayAttributes.h"

namespace game {

REGISTER_TYPES(ProjectileCollisionDetector, ProjectileRaycastCollisionDetector, ProjectileSpherecastCollisionDetector);

void ProjectileCollisionDetector::Describe(TypeBuilder<ProjectileCollisionDetector>& type)
{
    type.Field("_attributable", &ProjectileCollisionDetector::_attributable)
        .Field("_transform", &ProjectileCollisionDetector::_transform)
        .Field("_maxDistance", &ProjectileCollisionDetector::_maxDistance)
        .Field("_bulletRadius", &ProjectileCollisionDetector::_bulletRadius)
        .Field("_triggerInteraction", &ProjectileCollisionDetector::_triggerInteraction)
        .Field("_detectionMask", &ProjectileCollisionDetector::_detectionMask);
}

int ProjectileCollisionDetector::BufferSizeAt(float speed)
{
    // Speed 1 gives 15 steps, speed 5 gives 15 - 7.34, rounded to 8, and speed 100 falls below
    // zero and is raised to 1. Zero and negative speeds skip the logarithm, which has no finite
    // value there.
    return speed > 0 ? std::max(RoundToInt(15.0f - 10.5f * std::log10(speed)), 1) : 1;
}

void ProjectileCollisionDetector::Awake()
{
    _movementSpeedAttribute = _attributable->GetAttribute<CharacteristicsTag, MovementSpeedAttribute>();
    _movePositionAttribute = _attributable->GetAttribute<VariablesTag, MovePositionAttribute>();
}

void ProjectileCollisionDetector::OnEnable()
{
    Arm().Forget();
}

void ProjectileCollisionDetector::OnDisable()
{
    if (_movePositionAttribute)
        _movePositionAttribute->OnValueChanged.Unsubscribe(this, &ProjectileCollisionDetector::HandleValueChanges);
    _positionsBuffer.clear();
}

Async<> ProjectileCollisionDetector::Arm()
{
    // ProjectilesFactory writes the position and speed after it has received the instance, so
    // reading them sooner could pick up those of an earlier shot.
    co_await EndOfFrame(EnabledToken());
    _bufferSize = BufferSizeAt(_movementSpeedAttribute->Value());
    _positionsBuffer.assign(1, _transform->Position());
    _movePositionAttribute->OnValueChanged.Subscribe(this, &ProjectileCollisionDetector::HandleValueChanges);
}

void ProjectileCollisionDetector::HandleValueChanges(Vector3 position)
{
    if (_positionsBuffer.empty())
        return;

    // The sweep is lengthened by the radius at both ends. With positions 0, 1 and 2 on one axis, a
    // new position 3 and a radius of 0.5, it runs from -0.5 to 3.5.
    const Vector3 margin = Normalized(position - _positionsBuffer.back()) * _bulletRadius;
    const Vector3 start = _positionsBuffer.front() - margin;
    const Vector3 sweep = position + margin - start;

    // Recorded before the event, whose listeners may disable the projectile.
    if (std::ssize(_positionsBuffer) >= _bufferSize)
        _positionsBuffer.erase(_positionsBuffer.begin());
    _positionsBuffer.push_back(position);

    // The cap counts from the oldest end, so a sweep longer than _maxDistance loses its front
    // part.
    if (const auto hit = DetectCollision(Ray(start, sweep), std::min(Length(sweep), _maxDistance)))
        OnCollisionDetected.Raise(*hit);
}

std::optional<RaycastHit> ProjectileRaycastCollisionDetector::DetectCollision(const Ray& ray, float distance) const
{
    return Physics::Raycast(ray, distance, _detectionMask, _triggerInteraction);
}

std::optional<RaycastHit> ProjectileSpherecastCollisionDetector::DetectCollision(const Ray& ray, float distance) const
{
    return Physics::SphereCast(ray, _bulletRadius, distance, _detectionMask, _triggerInteraction);
}

} // namespace game
