/*
 * Connects deaths, hits, projectile impacts, level changes and enabling to pooled effects. Most
 * handlers pick a contract, wait for SpawnQueued and then place the result, so whatever they need
 * from the scene is best read before the wait. Handlers that listen to an attribute fetch it in
 * Awake, subscribe in OnEnable and unsubscribe in OnDisable, so a disabled object does not react.
 * An effect may fail to arrive, which is why results are tested before use.
 */
#include "presentation/effects/VFXHandlers.h"

#include "combat/effects/GameplayAttributes.h"
#include "combat/hits/AttackData.h"
#include "combat/hits/CombatAttributes.h"
#include "combat/targets/CombatTarget.h"
#include "engine/physics/PhysicsMaterial.h"
#include "frame/assets/AssetsManager.h"
#include "motion/projectiles/ProjectileCollisionDetector.h"

namespace game {

namespace {

// An empty list gives null without drawing a random index, and SpawnQueued answers null with no
// effect.
VFXContract AnyOf(const std::vector<VFXContract>& contracts)
{
    return contracts.empty() ? nullptr : contracts[Random::Index(contracts.size())];
}

} // namespace

REGISTER_TYPES(DeathVFXHandler, SlimeDeathVFXHandler, DeathDecalVFXHandler, DamageVFXHandler,
               ProjectileImpactVFXHandler, LevelUpVFXHandler, AutoplayVFXController);

void DeathVFXHandler::Describe(TypeBuilder<DeathVFXHandler>& type)
{
    type.Field("_spawnPoint", &DeathVFXHandler::_spawnPoint)
        .Field("_VFXScale", &DeathVFXHandler::_vfxScale)
        .Field("_vfxContracts", &DeathVFXHandler::_vfxContracts);
}

Async<Ref<VFXInstance>> DeathVFXHandler::SpawnVFX()
{
    // By the time the effect has loaded, the unit may be back in its pool.
    const Vector3 position = _spawnPoint->Position();
    // Rotation is captured with the position, so both describe the place of death and not wherever
    // the spawn point is after the load.
    const Quaternion rotation = _spawnPoint->Rotation();
    const Ref<VFXInstance> effect = co_await SpawnQueued(*_assetsManager, AnyOf(_vfxContracts));
    if (effect)
        effect->Place(position, rotation, _vfxScale);
    co_return effect;
}

void SlimeDeathVFXHandler::Describe(TypeBuilder<SlimeDeathVFXHandler>& type)
{
    type.Field("_cloud", &SlimeDeathVFXHandler::_cloud)
        .Field("_decal", &SlimeDeathVFXHandler::_decal)
        .Field("_spark", &SlimeDeathVFXHandler::_spark)
        .Field("_fleshBase", &SlimeDeathVFXHandler::_fleshBase)
        .Field("_fleshGlow", &SlimeDeathVFXHandler::_fleshGlow)
        .Field("_fleshCubemap", &SlimeDeathVFXHandler::_fleshCubemap)
        .Field("_flashParticle", &SlimeDeathVFXHandler::_flashParticle);
}

// Only stores the colours. SpawnVFX reads them once its effect has loaded, so a burst that is
// already showing keeps its old ones.
void SlimeDeathVFXHandler::SetColors(const DeathColors& colors)
{
    _cloud = colors.cloud;
    _decal = colors.decal;
    _spark = colors.spark;
    _flashParticle = colors.fleshParticle;
    _fleshBase = colors.fleshBase;
    _fleshGlow = colors.fleshGlow;
    _fleshCubemap = colors.fleshCubemap;
}

Async<Ref<VFXInstance>> SlimeDeathVFXHandler::SpawnVFX()
{
    // The base coroutine picks, loads and places the effect, so only the tint is left to do here.
    const Ref<VFXInstance> effect = co_await DeathVFXHandler::SpawnVFX();
    if (effect) {
        // The contracts of this handler must lead to DeathVFXInstance effects, because the tint
        // goes through that type.
        Cast<DeathVFXInstance>(effect)->SetColors({.cloud = _cloud,
                                                   .decal = _decal,
                                                   .spark = _spark,
                                                   .fleshParticle = _flashParticle,
                                                   .fleshBase = _fleshBase,
                                                   .fleshGlow = _fleshGlow,
                                                   .fleshCubemap = _fleshCubemap});
    }
    co_return effect;
}

void DeathDecalVFXHandler::Describe(TypeBuilder<DeathDecalVFXHandler>& type)
{
    type.Field("_spawnPoint", &DeathDecalVFXHandler::_spawnPoint)
        .Field("_decalContracts", &DeathDecalVFXHandler::_decalContracts);
}

Async<> DeathDecalVFXHandler::SpawnDecal()
{
    // GetAsset is called directly here, without the null check that SpawnQueued makes, so an empty
    // list has to stop before it.
    if (_decalContracts.empty())
        co_return;
    const Vector3 position = _spawnPoint->Position();
    // Only the position is set; the mark keeps the rotation and scale with which it comes.
    if (const Ref<VFXInstance> decal = co_await _assetsManager->GetAsset<VFXInstance>(AnyOf(_decalContracts)))
        decal->GetTransform()->SetPosition(position);
}

void DamageVFXHandler::Describe(TypeBuilder<DamageVFXHandler>& type)
{
    type.Field("_spawnPoint", &DamageVFXHandler::_spawnPoint)
        .Field("_vfxContracts", &DamageVFXHandler::_vfxContracts)
        .Field("_spawnCoolDown", &DamageVFXHandler::_spawnCoolDown)
        .Field("_vfxLocalScale", &DamageVFXHandler::_vfxLocalScale);
}

// OnEnable subscribes through this reference, so it must be fetched first.
void DamageVFXHandler::Awake()
{
    _lastAttackAttribute = _attributable->GetAttribute<VariablesTag, LastAttackAttribute>();
}

void DamageVFXHandler::OnEnable()
{
    _lastAttackAttribute->OnValueChanged.Subscribe(this, &DamageVFXHandler::HandleHit);
}

void DamageVFXHandler::OnDisable()
{
    _lastAttackAttribute->OnValueChanged.Unsubscribe(this, &DamageVFXHandler::HandleHit);
}

void DamageVFXHandler::Update()
{
    _coolDown.Tick(Time::DeltaTime());
}

Async<> DamageVFXHandler::HandleHit(std::shared_ptr<AttackData> hit)
{
    // Damage is tested before the cooldown, so a hit that takes nothing neither shows an effect
    // nor uses up the cooldown.
    if (!hit || hit->Damage() <= 0 || !_coolDown.Check(_spawnCoolDown))
        co_return;
    // Reset before the wait, so that hits arriving during the load are already held back. With a
    // cooldown of 0.5 s and an effect started at 1.0 s, a hit at 1.3 s is skipped and one at 1.6 s
    // is shown.
    _coolDown.Reset();
    const Vector3 position = ImpactPoint(*hit);
    if (const Ref<VFXInstance> effect = co_await SpawnQueued(*_assetsManager, AnyOf(_vfxContracts)))
        effect->Place(position, _spawnPoint->Rotation(), _vfxLocalScale);
}

// Prefers the point recorded on the hit. Otherwise it steps from the spawn point by the body's
// radius towards the attacker, or along the body's forward when the attacker is unknown. With the
// spawn point at (0, 1, 0), a radius of 0.5 and an attacker straight along +x, the result is (0.5,
// 1, 0).
Vector3 DamageVFXHandler::ImpactPoint(const AttackData& hit) const
{
    if (const Ref<HitPointAttribute> point = hit.GetAttribute<VariablesTag, HitPointAttribute>())
        return point->Value();
    // The same attribute type is read from two owners: on this unit it gives the unit's own body,
    // on the hit it gives whoever struck.
    const Ref<CombatTarget> body = _attributable->GetValueOr<ParametersTag, AttackerAttribute>();
    const Ref<CombatTarget> attacker = hit.GetValueOr<DynamicsTag, AttackerAttribute>();
    const Vector3 side =
        attacker ? Normalized(attacker->CenterPosition() - body->CenterPosition()) : body->TargetTransform()->Forward();
    return _spawnPoint->Position() + side * body->Radius();
}

void ProjectileImpactVFXHandler::Describe(TypeBuilder<ProjectileImpactVFXHandler>& type)
{
    type.Field("_collisionDetector", &ProjectileImpactVFXHandler::_collisionDetector)
        .Field("_vfxContracts", &ProjectileImpactVFXHandler::_vfxContracts);
}

void ProjectileImpactVFXHandler::OnEnable()
{
    _collisionDetector->OnCollisionDetected.Subscribe(this, &ProjectileImpactVFXHandler::HandleCollision);
}

void ProjectileImpactVFXHandler::OnDisable()
{
    _collisionDetector->OnCollisionDetected.Unsubscribe(this, &ProjectileImpactVFXHandler::HandleCollision);
}

// The collision is taken by value because its point and normal are still needed after the load.
Async<> ProjectileImpactVFXHandler::HandleCollision(RaycastHit collision)
{
    // A material without an entry shows nothing; there is no default effect.
    const std::vector<VFXContract>* contracts = _vfxContracts.TryGet(collision.GetMaterial());
    if (!contracts)
        co_return;
    // The effect's forward axis is turned along the surface normal, so it faces out of the
    // surface.
    if (const Ref<VFXInstance> effect = co_await SpawnQueued(*_assetsManager, AnyOf(*contracts)))
        effect->GetTransform()->SetPositionAndRotation(collision.point, LookRotation(collision.normal));
}

void LevelUpVFXHandler::Describe(TypeBuilder<LevelUpVFXHandler>& type)
{
    type.Field("_attributable", &LevelUpVFXHandler::_attributable)
        .Field("_vfxContract", &LevelUpVFXHandler::_vfxContract);
}

void LevelUpVFXHandler::Awake()
{
    _levelAttribute = _attributable->GetAttribute<VariablesTag, LevelAttribute>();
}

void LevelUpVFXHandler::OnEnable()
{
    _levelAttribute->OnValueChanged.Subscribe(this, &LevelUpVFXHandler::HandleLevelChanged);
}

void LevelUpVFXHandler::OnDisable()
{
    _levelAttribute->OnValueChanged.Unsubscribe(this, &LevelUpVFXHandler::HandleLevelChanged);
}

// Looks only at the new value, not at the size or direction of the change: 1 plays nothing, 2
// plays once, and a jump from 2 to 5 also plays once.
void LevelUpVFXHandler::HandleLevelChanged(int level)
{
    if (level > 1)
        SpawnQueued(*_assetsManager, _vfxContract).Forget();
}

void AutoplayVFXController::Describe(TypeBuilder<AutoplayVFXController>& type)
{
    type.Field("_delay", &AutoplayVFXController::_delay)
        .Field("_vfxInstanceContract", &AutoplayVFXController::_vfxInstanceContract);
}

// The wait is tied to the enabled token, so disabling during the delay cancels the effect before
// it is requested. With no delay the request goes out during OnEnable itself.
Async<> AutoplayVFXController::Play()
{
    if (_delay > 0)
        co_await Delay(_delay, EnabledToken());
    co_await SpawnQueued(*_assetsManager, _vfxInstanceContract);
}

} // namespace game
