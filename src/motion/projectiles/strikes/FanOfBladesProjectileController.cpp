/*
 * Plays the particles, strikes once when the wind-up is over, and lingers before the base class
 * adds the death marker. The attack distance sets the radius of the search, and Reaches narrows
 * that circle to a cone.
 */
#include "motion/projectiles/strikes/FanOfBladesProjectileController.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/Characteristics.h"
#include "combat/damage/IDamageReceiver.h"
#include "engine/particles/ParticleSystem.h"

namespace game {
namespace {

constexpr float kWindUpTime = 0.25f;
constexpr float kLingerTime = 0.5f;

/// A breakable prop has no target, and stands where its receiver does.
Vector3 PositionOf(const IDamageReceiver& receiver)
{
    if (const Ref<Component> target = Cast<Component>(receiver.Target()))
        return target->GetTransform()->Position();
    return Cast<Component>(&receiver)->GetTransform()->Position();
}

} // namespace

REGISTER_TYPES(FanOfBladesProjectileController);

void FanOfBladesProjectileController::Describe(TypeBuilder<FanOfBladesProjectileController>& type)
{
    type.Field("_basicParticleSystem", &FanOfBladesProjectileController::_basicParticleSystem);
}

Async<> FanOfBladesProjectileController::Perform(CancellationToken token)
{
    _basicParticleSystem->Play();
    co_await Delay(kWindUpTime, token);
    Strike(_attributable->GetValueOr<CharacteristicsTag, AttackDistanceAttribute>());
    // Returning from here lets the projectile die, so the wait keeps it for another half second,
    // 0.75 seconds in all.
    co_await Delay(kLingerTime, token);
}

bool FanOfBladesProjectileController::Reaches(const IDamageReceiver& receiver) const
{
    const float angle = Angle(GetTransform()->Forward(), PositionOf(receiver) - GetTransform()->Position());
    // The angle is measured from the middle of the cone, so half of it lies on either side: a cone
    // of 90 reaches 45 each way.
    return angle <= _attributable->GetValueOr<CharacteristicsTag, ConeAngleAttribute>() / 2;
}

} // namespace game
