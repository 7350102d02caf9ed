/*
 * Plays one storm from start to end while it can follow a living target. Perform runs the
 * timeline, with the single strike 0.25 s in and the end after 0.25 + 0.5 + 2.5 = 3.25 s, and
 * Update moves the storm independently of it, so the strike lands wherever the storm has got to by
 * then.
 */
#include "motion/projectiles/strikes/SnowStormProjectileController.h"

#include "attributes/bag/IAttributable.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/particles/ParticleSystem.h"

namespace game {
namespace {

constexpr float kGatherTime = 0.25f;
constexpr float kBlowTime = 0.5f;
constexpr float kFadeTime = 2.5f;

} // namespace

REGISTER_TYPES(SnowStormProjectileController);

void SnowStormProjectileController::Describe(TypeBuilder<SnowStormProjectileController>& type)
{
    type.Field("_basicParticleSystem", &SnowStormProjectileController::_basicParticleSystem)
        .Field("_isNeedFollow", &SnowStormProjectileController::_isNeedFollow);
}

void SnowStormProjectileController::Update()
{
    const Ref<ICombatTarget> target = _isNeedFollow ? LiveTarget() : nullptr;
    if (target && !target->GetAttributable()->ContainAttribute<EffectsTag, DeathAttribute>())
        MoveOnto(*target);
}

Async<> SnowStormProjectileController::Perform(CancellationToken token)
{
    // The list needs at least one look, since at() raises an error for an index outside it.
    const Ref<ParticleSystem> look = _basicParticleSystem.at(Random::Index(_basicParticleSystem.size()));
    look->Play();
    co_await Delay(kGatherTime, token);
    Strike(ExplosionRadius());
    co_await Delay(kBlowTime, token);
    look->Stop();
    co_await Delay(kFadeTime, token);
}

} // namespace game
