/*
 * Adds a hit flag and a flight time to the basic mover, for flights that are placed by elapsed
 * time.
 */
#include "motion/projectiles/movers/TimedMover.h"

#include "motion/projectiles/ProjectileCollisionDetector.h"

namespace game {

REGISTER_TYPES(TimedMover);

void TimedMover::Describe(TypeBuilder<TimedMover>& type)
{
    type.Field("_collisionDetector", &TimedMover::_collisionDetector);
}

void TimedMover::OnEnable()
{
    ProjectileMover::OnEnable();
    // The base call starts a flight that first waits a frame, so the flag of the last use is
    // cleared before any step tests it.
    _isCollided = false;
    if (_collisionDetector)
        _collisionDetector->OnCollisionDetected.Subscribe(this, &TimedMover::HandleCollision);
}

void TimedMover::OnDisable()
{
    ProjectileMover::OnDisable();
    if (_collisionDetector)
        _collisionDetector->OnCollisionDetected.Unsubscribe(this, &TimedMover::HandleCollision);
}

float TimedMover::MoveDuration() const
{
    return _attributable->GetValueOr<CharacteristicsTag, MoveDurationAttribute>();
}

} // namespace game
