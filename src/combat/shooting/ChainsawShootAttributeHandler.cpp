/*
 * Runs one cycle of a saw: it starts the animation and particles, waits out the duration, stops
 * them, and lets the saw draw back before the turret may turn again. The cycle ends with the
 * attack-rate wait.
 */
#include "combat/shooting/ChainsawShootAttributeHandler.h"

#include "attributes/values/Characteristics.h"
#include "combat/rotators/TurretRotator.h"
#include "combat/statuses/StatusAttributes.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace game {

REGISTER_TYPES(ChainsawShootAttributeHandler);

void ChainsawShootAttributeHandler::Describe(TypeBuilder<ChainsawShootAttributeHandler>& type)
{
    type.Field("_animator", &ChainsawShootAttributeHandler::_animator)
        .Field("_turretRotator", &ChainsawShootAttributeHandler::_turretRotator)
        .Field("_particles", &ChainsawShootAttributeHandler::_particles)
        .Field("_animationDelay", &ChainsawShootAttributeHandler::_animationDelay);
}

Async<> ChainsawShootAttributeHandler::Shoot()
{
    // No projectile is launched that would bring the statuses up to date with the turret's upgrades.
    for (const auto& attribute : _attributable->GetAttributes<StatusesTag, IStatusAttribute>())
        attribute->GetStatus()->GetStatusParameters(*_attributable);

    // Held from before the start until the saw has drawn back, so the turret does not swing an
    // extended saw around.
    _turretRotator->SetCanRotate(false);
    StartSaw();
    co_await Delay(_attributable->GetValueOr<CharacteristicsTag, DurationAttribute>());
    StopSaw();
    co_await Delay(_animationDelay);
    _turretRotator->SetCanRotate(true);
    // Counted from now and not from the start of the cut, so the time spent sawing does not
    // shorten the rest.
    co_await WaitAttackRate(Time::Elapsed());
}

void ChainsawShootAttributeHandler::StartSaw()
{
    // A Deactivate trigger still pending from the last cycle would otherwise fold the saw up as
    // soon as it starts.
    _animator->ResetTrigger("Deactivate");
    _animator->SetTrigger("Activate");
    for (const Ref<ParticleSystem>& particles : _particles)
        particles->Play();
}

void ChainsawShootAttributeHandler::StopSaw()
{
    for (const Ref<ParticleSystem>& particles : _particles)
        particles->Stop();
    _animator->SetTrigger("Deactivate");
}

} // namespace game
