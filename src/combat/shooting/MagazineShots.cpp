/*
 * Empties a magazine one launch at a time, with an attack-rate wait after each, the last included.
 */
#include "combat/shooting/MagazineShots.h"

namespace game {

REGISTER_TYPES(AreaShootAttributeHandler, ChakramShootAttributeHandler);

void AreaShootAttributeHandler::Describe(TypeBuilder<AreaShootAttributeHandler>& type)
{
    type.Field("_spanwOnDevice", &AreaShootAttributeHandler::_spanwOnDevice);
}

Async<> AreaShootAttributeHandler::Shoot()
{
    Vector3 aimPoint = kZero;
    for (int left = MagazineCapacity(); left > 0; --left) {
        const double shotTime = Time::Elapsed();
        // Carries the last aim point forward, so later launches still have a place to go once the
        // target is lost.
        aimPoint = AimPointOr(aimPoint);
        co_await Launch(_spanwOnDevice ? MuzzlePosition() : aimPoint, aimPoint);
        co_await WaitAttackRate(shotTime);
    }
}

Async<> ChakramShootAttributeHandler::Shoot()
{
    Vector3 aimPoint = kZero;
    // The capacity is read again before each throw, so a change counts during the volley; the area
    // version reads it once.
    for (int thrown = 0; thrown < MagazineCapacity(); ++thrown) {
        const double shotTime = Time::Elapsed();
        aimPoint = AimPointOr(aimPoint);
        co_await Launch(MuzzlePosition(), aimPoint);
        co_await WaitAttackRate(shotTime);
    }
}

} // namespace game
