/*
 * Discharges a lightning bolt that damages its targets at once and then stays on screen for its
 * duration. A frame after the enable, Discharge moves to the start position and runs ChainEffect,
 * which finds, damages and links one target per hop. For each of them a separate AnimateLightning
 * keeps the end of the line and the sparks on the body. The line renderer is shared: ExtendLine
 * makes room for a point, and the animation of that hop fills it.
 */
#include "motion/projectiles/strikes/LightingProjectileController.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/Characteristics.h"
#include "combat/damage/AbstractDamageProvider.h"
#include "combat/damage/IDamageReceiver.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/effects/GameplayAttributes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "frame/data/DataManager.h"
#include "frame/factories/FactoriesManager.h"
#include "interface/pointer/InputManager.h"
#include "presentation/effects/VFXFactory.h"

namespace game {

REGISTER_TYPES(LightingProjectileController);

void LightingProjectileController::Describe(TypeBuilder<LightingProjectileController>& type)
{
    type.Field("_attributable", &LightingProjectileController::_attributable)
        .Field("_lightStart", &LightingProjectileController::_lightStart)
        .Field("_lineRenderer", &LightingProjectileController::_lineRenderer)
        .Field("_lightningDamageProvider", &LightingProjectileController::_lightningDamageProvider)
        .Field("_maxRicocheCount", &LightingProjectileController::_maxRicocheCount)
        .Field("_detectionMask", &LightingProjectileController::_detectionMask);
}

void LightingProjectileController::Construct(FactoriesManager& factoriesManager, DataManager& dataManager)
{
    _vfxFactory = factoriesManager.GetFactory<VFXFactory>();
    _dataManager = &dataManager;
}

void LightingProjectileController::OnEnable()
{
    Discharge().Forget();
}

void LightingProjectileController::OnDisable()
{
    _lineRenderer->SetPositionCount(0);
    // The marker is what allows several hops, so it must not carry over to the next use of this
    // projectile.
    _attributable->RemoveAttribute<EffectsTag, RicochetEffectAttribute>();
}

Async<> LightingProjectileController::Discharge()
{
    // The start position and the ricochet marker are read after this wait, which leaves the frame
    // of the enable free for setting them.
    co_await NextFrame(EnabledToken());
    const Vector3 origin = _attributable->GetValueOr<VariablesTag, StartPositionAttribute>();
    GetTransform()->SetPosition(origin);
    ChainEffect(origin);

    co_await Delay(Duration(), EnabledToken());
    _lineRenderer->SetPositionCount(0);
    _attributable->AddAttribute<EffectsTag, DeathAttribute>();
}

void LightingProjectileController::ChainEffect(Vector3 origin)
{
    // The count includes the first target: with the marker and a count of 3, at most three are
    // hit. Without the marker there is one hop.
    const int hops = _attributable->ContainAttribute<EffectsTag, RicochetEffectAttribute>() ? _maxRicocheCount : 1;
    const float reach = _attributable->GetValueOr<CharacteristicsTag, AttackDistanceAttribute>();
    const Ref<Camera> camera = _dataManager->GetData<Camera>(InputManager::CameraId);

    // The list lives on between discharges, and the search below is given it to know who was
    // already hit.
    _hitTargets.clear();
    for (int hop = 0; hop < hops; ++hop) {
        const Ref<ICombatTarget> target =
            CombatTargetsProvider::GetClosestVisibleOnScreenTarget(origin, _hitTargets, reach, _detectionMask, camera);
        if (!target)
            break;
        _hitTargets.push_back(target);
        _lightningDamageProvider->ProvideDamage(Cast<CombatTarget>(target)->GetDamageReceiver(), hop);
        // Must come before the animation, which writes to the point that this adds.
        ExtendLine(origin, hop);
        AnimateLightning(target, hop).Forget();
    }
}

void LightingProjectileController::ExtendLine(Vector3 origin, int hop)
{
    if (hop == 0) {
        _lineRenderer->SetPositionCount(1);
        _lineRenderer->SetPosition(0, origin);
        _lightStart->GetTransform()->SetPosition(origin);
        _lightStart->Play();
    }
    // Point 0 is the origin and hop n ends at point n + 1, so hop 0 needs two points and hop 2
    // needs four.
    _lineRenderer->SetPositionCount(hop + 2);
}

Async<> LightingProjectileController::AnimateLightning(Ref<ICombatTarget> target, int hop)
{
    Vector3 point = target->CenterPosition();
    // The spawn is not awaited. The line follows its target meanwhile, and the sparks join once
    // they are ready.
    const Async<Ref<VFXInstance>> sparks = _vfxFactory->SpawnVFX("Sparks", point);

    bool wasDead = false;
    for (float elapsed = 0; elapsed < Duration() && target; elapsed += Time::DeltaTime()) {
        // A body that has lost its death marker is back from the pool as someone else.
        const bool isDead = target->GetAttributable()->ContainAttribute<EffectsTag, DeathAttribute>();
        // Follows the target while it lives and while it lies dead. If it is alive, then dead,
        // then alive again, the first two frames update the point; from the third on it stays
        // where the body last lay, because wasDead is never cleared.
        if (isDead || !wasDead)
            point = target->CenterPosition();
        wasDead |= isDead;

        _lineRenderer->SetPosition(hop + 1, point);
        if (sparks.IsDone() && !sparks.IsCancelled() && sparks.Result())
            sparks.Result()->GetTransform()->SetPosition(point);
        // Stops the animation on a disable, so it does not write to the line of a later use.
        co_await NextFrame(EnabledToken());
    }
}

float LightingProjectileController::Duration() const
{
    return _attributable->GetValueOr<CharacteristicsTag, DurationAttribute>();
}

} // namespace game
