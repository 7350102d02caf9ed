/*
 * Hangs a spear over its target, drops it and strikes the area where it lands. Perform sets the
 * order of hanging, falling, landing and lingering, while Update keeps the whole projectile on the
 * target until Land clears _isNeedFollow. The fall changes the spear's local position, so it can
 * go on while the projectile itself moves.
 */
#include "motion/projectiles/strikes/TitanSpearProjectileController.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/Characteristics.h"
#include "combat/targets/CombatTarget.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "frame/factories/FactoriesManager.h"
#include "presentation/effects/VFXFactory.h"

namespace game {
namespace {

constexpr float kHangTime = 0.5f;
constexpr float kLingerTime = 2;
constexpr float kLandingDistance = 1;

} // namespace

REGISTER_TYPES(TitanSpearProjectileController);

void TitanSpearProjectileController::Describe(TypeBuilder<TitanSpearProjectileController>& type)
{
    type.Field("_trailRenderers", &TitanSpearProjectileController::_trailRenderers)
        .Field("_spear", &TitanSpearProjectileController::_spear)
        .Field("_spearMeshRenderer", &TitanSpearProjectileController::_spearMeshRenderer)
        .Field("_originalLocalPosition", &TitanSpearProjectileController::_originalLocalPosition)
        .Field("_hitParticleSystemName", &TitanSpearProjectileController::_hitParticleSystemName);
}

void TitanSpearProjectileController::Construct(FactoriesManager& factoriesManager)
{
    _vfxFactory = factoriesManager.GetFactory<VFXFactory>();
}

void TitanSpearProjectileController::OnEnable()
{
    // The last fall left the spear near the origin, so it is lifted and its trail switched off
    // before the base class's OnEnable runs.
    _spear->SetLocalPosition(_originalLocalPosition);
    _trailRenderers->SetEnabled(false);
    _isNeedFollow = true;
    AreaStrikeController::OnEnable();
}

void TitanSpearProjectileController::OnDisable()
{
    _spear->SetLocalPosition(_originalLocalPosition);
    // Land hides the mesh, and a projectile enabled again needs it visible.
    _spearMeshRenderer->SetEnabled(true);
    _trailRenderers->Clear();
}

void TitanSpearProjectileController::Update()
{
    if (const Ref<ICombatTarget> target = _isNeedFollow ? LiveTarget() : nullptr)
        MoveOnto(*target);
}

Async<> TitanSpearProjectileController::Perform(CancellationToken token)
{
    co_await Delay(kHangTime, token);
    co_await Drop(token);
    Land();
    co_await Delay(kLingerTime, token);
}

Async<> TitanSpearProjectileController::Drop(CancellationToken token)
{
    _trailRenderers->SetEnabled(true);
    // The distance is measured before each move, so the spear takes one more step after it comes
    // within 1. From a height of 3 with steps of 1, it goes to 2, 1 and 0 before the loop ends.
    for (float distance = Length(_spear->LocalPosition()); distance > kLandingDistance;) {
        distance = Length(_spear->LocalPosition());
        const float speed = _attributable->GetValueOr<CharacteristicsTag, MovementSpeedAttribute>();
        _spear->SetLocalPosition(MoveTowards(_spear->LocalPosition(), kZero, speed * Time::DeltaTime()));
        co_await NextFrame(token);
    }
}

void TitanSpearProjectileController::Land()
{
    // From here on the projectile stays where it struck, even if the target walks on during the
    // linger time.
    _isNeedFollow = false;
    _vfxFactory->SpawnVFX(_hitParticleSystemName, Flat(_spear->Position())).Forget();
    _spearMeshRenderer->SetEnabled(false);
    Strike(ExplosionRadius());
}

} // namespace game
