/*
 * Plays out a death in stages: the trail fades while the projectile lingers, then it shrinks to
 * nothing and goes through the base class's release. HideProjectile fixes the order of the stages,
 * and the saw and the trap replace just one of them each. The waits run under the enabled token,
 * so disabling the object cuts the sequence short. The enable and disable hooks then put back the
 * scale and the trail width that a death has altered.
 */
#include "motion/projectiles/deaths/SmoothDeathHandlers.h"

#include "attributes/values/Characteristics.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "motion/projectiles/Projectile.h"
#include "motion/projectiles/ProjectileSelfRotator.h"

namespace game {
namespace {

constexpr float kSawBiteDepth = 0.05f;

} // namespace

REGISTER_TYPES(ProjectileSmoothDeathHandler, SawSmoothDeathHandler, TrapDeathHandler);

void ProjectileSmoothDeathHandler::Describe(TypeBuilder<ProjectileSmoothDeathHandler>& type)
{
    type.Field("_delay", &ProjectileSmoothDeathHandler::_delay)
        .Field("_duration", &ProjectileSmoothDeathHandler::_duration)
        .Field("_trailDuration", &ProjectileSmoothDeathHandler::_trailDuration)
        .Field("_trailRenderer", &ProjectileSmoothDeathHandler::_trailRenderer);
}

void ProjectileSmoothDeathHandler::OnEnable()
{
    ProjectileDeathHandler::OnEnable();
    const Ref<Transform> transform = _projectile->GetTransform();
    // The scale is captured on the first enable and written back on later ones. Without this a
    // pooled projectile would return at the zero scale in which its last death left it.
    _oldScale = _oldScale.value_or(transform->LocalScale());
    transform->SetLocalScale(*_oldScale);
}

void ProjectileSmoothDeathHandler::OnDisable()
{
    ProjectileDeathHandler::OnDisable();
    if (_trailRenderer) {
        _trailRenderer->SetEmitting(true);
        // The exchange empties the stored width, so a life that ends without a fade leaves the
        // renderer's width alone.
        if (const std::optional<float> width = std::exchange(_oldTrailWidth, std::nullopt))
            _trailRenderer->SetStartWidth(*width);
    }
    _attributable->RemoveAttribute<EffectsTag, InstantDisableEffectAttribute>();
}

void ProjectileSmoothDeathHandler::HandleAdded()
{
    // The flag is read at the moment of death, so it has to be on the projectile before the death
    // attribute is added.
    const bool isAbrupt = _attributable->ContainAttribute<EffectsTag, InstantDisableEffectAttribute>();
    if (isAbrupt || !_projectile->GetTransform()->Parent())
        ReleaseProjectile().Forget();
    else if (IsActiveAndEnabled())
        HideProjectile().Forget();
}

Async<> ProjectileSmoothDeathHandler::Linger()
{
    if (_delay > 0)
        co_await Delay(_delay, EnabledToken());
}

Async<> ProjectileSmoothDeathHandler::ScaleProjectile()
{
    return TweenScale(_projectile->GetTransform(), kZero, _duration).WithCancellation(EnabledToken());
}

Async<> ProjectileSmoothDeathHandler::HideProjectile()
{
    // The fade is started but not awaited, so it runs alongside the linger, while the later stages
    // wait for one another.
    FadeTrail();
    co_await Linger();
    co_await ScaleProjectile();
    co_await ReleaseProjectile();
}

void ProjectileSmoothDeathHandler::FadeTrail()
{
    if (!_trailRenderer)
        return;
    // Read before the tween starts, since the tween drives this same width down to 0.
    _oldTrailWidth = _trailRenderer->StartWidth();
    TweenProperty(_trailRenderer, &TrailRenderer::StartWidth, &TrailRenderer::SetStartWidth, 0, _trailDuration)
        .KillOn(EnabledToken());
}

void SawSmoothDeathHandler::Describe(TypeBuilder<SawSmoothDeathHandler>& type)
{
    type.Field("_selfRotator", &SawSmoothDeathHandler::_selfRotator)
        .Field("_moveDuration", &SawSmoothDeathHandler::_moveDuration)
        .Field("_disableDelay", &SawSmoothDeathHandler::_disableDelay);
}

Async<> SawSmoothDeathHandler::ScaleProjectile()
{
    const Ref<Transform> blade = _projectile->GetTransform();
    // Drops x and z and sinks y by the bite depth, but not below the parent's origin: a local
    // position of (0.3, 0.4, 0.1) comes to rest at (0, 0.35, 0), and a y of 0.03 ends at 0.
    const Vector3 rest = kUp * std::max(blade->LocalPosition().y - kSawBiteDepth, 0.0f);
    co_await TweenLocalPosition(blade, rest, _moveDuration).WithCancellation(EnabledToken());
    if (_selfRotator)
        _selfRotator->StopRotation();
    co_await Delay(_disableDelay, EnabledToken());
    co_await ProjectileSmoothDeathHandler::ScaleProjectile();
}

void TrapDeathHandler::Describe(TypeBuilder<TrapDeathHandler>& type)
{
    type.Field("_animation", &TrapDeathHandler::_animation).Field("_particles", &TrapDeathHandler::_particles);
}

void TrapDeathHandler::OnEnable()
{
    ProjectileSmoothDeathHandler::OnEnable();
    // A pooled trap comes back shut.
    _animation->Rewind();
}

Async<> TrapDeathHandler::Linger()
{
    _animation->Play();
    for (const Ref<ParticleSystem>& particles : _particles)
        particles->Play();
    // Replaces the base linger without calling it, so _delay has no effect on a trap.
    co_await Delay(_attributable->GetValueOr<CharacteristicsTag, DurationAttribute>(), EnabledToken());
}

} // namespace game
