#pragma once

#include "motion/movement/PointMover.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

class DataManager;
class EnemyHitImpactController;
class SharkPathController;
class StatusesController;

/// A walker that swims under the ground, where nothing can harm it. It dives as it appears, and then surfaces and
/// dives by turns at the points of the scene's shark path.
class SharkMoveAttributeHandler : public PointMover {
public:
    static void Describe(TypeBuilder<SharkMoveAttributeHandler>& type);
    void Construct(DataManager& dataManager);

    /// Dives or surfaces, and gives up a change that is still under way.
    void ChangeCurrentMode();

private:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    float Speed() const override { return _speed; }

    Async<> SetOff(CancellationToken token);
    Async<> Dive(CancellationToken token);
    Async<> Surface(CancellationToken token);
    void MarkSurfacingPoint();
    void Expose();
    /// Null after the last one.
    Ref<Transform> NextCheckpoint() const;

    Ref<Transform> _onHitParent; // holds whatever sticks in the shark
    Ref<Animator> _animator;
    Ref<StatusesController> _statusesController;
    Ref<EnemyHitImpactController> _enemyHitImpactController;
    Ref<ParticleSystem> _diveVFX;
    Ref<ParticleSystem> _finishVFX;
    float _inDuration = 0.0f; // seconds
    float _outDuration = 0.0f;

    Ref<SharkPathController> _sharkPathController;
    bool _isUnderground = false;
    bool _isInitialized = false;
    std::size_t _checkpoint = 0;
    float _speed = 0.0f; // taken at each change of mode
    Vector3 _lastPosition;
    CancellationSource _modeChange;
};

} // namespace game
