#pragma once

#include "combat/targets/CombatTargetsProvider.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
} // namespace engine

namespace game {

class DataManager;
class FactoriesManager;
class IAttributable;
class LightningDamageProvider;
class VFXFactory;

/// Lightning: strikes the closest target in view and, with the ricochet marker, more of them in one chain.
class LightingProjectileController : public Component {
public:
    static void Describe(TypeBuilder<LightingProjectileController>& type);
    void Construct(FactoriesManager& factoriesManager, DataManager& dataManager);

private:
    void OnEnable() override;
    void OnDisable() override;

    Async<> Discharge();
    void ChainEffect(Vector3 origin);
    void ExtendLine(Vector3 origin, int hop);
    /// Keeps a hop's end of the line, and its sparks, on the victim.
    Async<> AnimateLightning(Ref<ICombatTarget> target, int hop);
    float Duration() const;

    Ref<IAttributable> _attributable;
    Ref<ParticleSystem> _lightStart;
    Ref<LineRenderer> _lineRenderer;
    Ref<LightningDamageProvider> _lightningDamageProvider;
    int _maxRicocheCount = 0;
    LayerMask _detectionMask;
    Ref<VFXFactory> _vfxFactory;
    DataManager* _dataManager = nullptr;
    TargetList _hitTargets;
};

} // namespace game
