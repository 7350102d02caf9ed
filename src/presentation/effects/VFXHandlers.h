#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"
#include "engine/physics/Physics.h"
#include "frame/utilities/StopWatch.h"
#include "presentation/effects/VFXFactory.h"

namespace game {

class AttackData;
class CombatTarget;
class LastAttackAttribute;
class LevelAttribute;
class ProjectileCollisionDetector;

/// Shows one of its effects where a unit dies.
class DeathVFXHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
public:
    static void Describe(TypeBuilder<DeathVFXHandler>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    virtual Async<Ref<VFXInstance>> SpawnVFX();

private:
    void HandleAdded() override { SpawnVFX().Forget(); }

    Ref<Transform> _spawnPoint;
    float _vfxScale = 1;
    std::vector<VFXContract> _vfxContracts;
    AssetsManager* _assetsManager = nullptr;
};

/// Bursts a slime in the colours of its scheme.
class SlimeDeathVFXHandler : public DeathVFXHandler {
public:
    static void Describe(TypeBuilder<SlimeDeathVFXHandler>& type);

    /// For the deaths to come.
    void SetColors(const DeathColors& colors);
    Async<Ref<VFXInstance>> SpawnVFX() override;

private:
    // Clear until a template or a colour scheme sets them.
    Color _cloud = Color::Clear();
    Color _decal = Color::Clear();
    Color _spark = Color::Clear();
    Color _fleshBase = Color::Clear();
    Color _fleshGlow = Color::Clear();
    Color _fleshCubemap = Color::Clear();
    Color _flashParticle = Color::Clear();
};

/// Leaves one of its marks on the ground where a unit dies.
class DeathDecalVFXHandler : public AttributeHandlerOf<EffectsTag, DeathAttribute> {
public:
    static void Describe(TypeBuilder<DeathDecalVFXHandler>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    void HandleAdded() override { SpawnDecal().Forget(); }
    Async<> SpawnDecal();

    Ref<Transform> _spawnPoint;
    std::vector<VFXContract> _decalContracts;
    AssetsManager* _assetsManager = nullptr;
};

/// Shows one of its effects where a living unit is hurt, at most one for each cooldown.
class DamageVFXHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<DamageVFXHandler>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Async<> HandleHit(std::shared_ptr<AttackData> hit);
    Vector3 ImpactPoint(const AttackData& hit) const;

    Ref<Transform> _spawnPoint;
    std::vector<VFXContract> _vfxContracts;
    float _spawnCoolDown = 0; // seconds
    float _vfxLocalScale = 1;
    Ref<LastAttackAttribute> _lastAttackAttribute;
    StopWatch _coolDown;
    AssetsManager* _assetsManager = nullptr;
};

/// Shows an effect that suits the surface which a projectile hits.
class ProjectileImpactVFXHandler : public AbstractHandler {
public:
    static void Describe(TypeBuilder<ProjectileImpactVFXHandler>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> HandleCollision(RaycastHit collision);

    Ref<ProjectileCollisionDetector> _collisionDetector;
    OrderedMap<std::shared_ptr<PhysicsMaterial>, std::vector<VFXContract>> _vfxContracts;
    AssetsManager* _assetsManager = nullptr;
};

/// Celebrates every level above the first, in the container that its contract names.
class LevelUpVFXHandler : public Component {
public:
    static void Describe(TypeBuilder<LevelUpVFXHandler>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleLevelChanged(int level);

    Ref<IAttributable> _attributable;
    VFXContract _vfxContract;
    Ref<LevelAttribute> _levelAttribute;
    AssetsManager* _assetsManager = nullptr;
};

/// Plays an effect whenever it is enabled, in the container that its contract names.
class AutoplayVFXController : public Component {
public:
    static void Describe(TypeBuilder<AutoplayVFXController>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    void OnEnable() override { Play().Forget(); }
    Async<> Play();

    float _delay = 0; // seconds
    VFXContract _vfxInstanceContract;
    AssetsManager* _assetsManager = nullptr;
};

} // namespace game
