#pragma once

#include "motion/projectiles/strikes/AreaStrikeController.h"

namespace engine {
class MeshRenderer;
class TrailRenderer;
} // namespace engine

namespace game {

class FactoriesManager;
class VFXFactory;

/// A huge weapon that hangs over its target, falls on it and strikes everyone around.
class TitanSpearProjectileController : public AreaStrikeController {
public:
    static void Describe(TypeBuilder<TitanSpearProjectileController>& type);
    void Construct(FactoriesManager& factoriesManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Async<> Perform(CancellationToken token) override;
    Async<> Drop(CancellationToken token);
    void Land();

    Ref<TrailRenderer> _trailRenderers;
    Ref<Transform> _spear; // falls onto the projectile's origin
    Ref<MeshRenderer> _spearMeshRenderer;
    Vector3 _originalLocalPosition;
    std::string _hitParticleSystemName;
    Ref<VFXFactory> _vfxFactory;
    bool _isNeedFollow = false;
};

} // namespace game
