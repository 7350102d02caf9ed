#pragma once

#include "combat/targets/CombatTarget.h"
#include "engine/math/LayerMask.h"
#include "frame/utilities/StopWatch.h"

namespace game {

class CombatTargetAttribute;
class DataManager;
class Unit;

/// Keeps a unit's `CombatTargetAttribute`, looking for a target at regular intervals.
class SimpleTargetController : public Component {
public:
    static void Describe(TypeBuilder<SimpleTargetController>& type);

    bool Scan() const { return _scan; }
    virtual void SetScan(bool scan);

    virtual void FindTarget() = 0;
    virtual void SetTarget(Ref<ICombatTarget> target);
    virtual void ResetTarget();

protected:
    void Awake() override;
    void Update() override;

    Ref<ICombatTarget> Target() const;
    void ScanIfDue();
    /// Drops a target that has died, gone or dived, and brings the next scan forward.
    void ValidateTargetExistance();

    Ref<IAttributable> _attributable;
    Ref<Transform> _transform;
    LayerMask _detectionMask;
    LayerMask _obstaclesMask;
    bool _scan = true;
    float _scanRate = 0; // seconds between scans
    Ref<CombatTargetAttribute> _combatTargetAttribute;
    StopWatch _scanWatch;
};

/// Aims an enemy at the player's character for as long as it lives.
class InitialTargetController : public SimpleTargetController {
public:
    static void Describe(TypeBuilder<InitialTargetController>& type);
    void Construct(DataManager& dataManager);

    void FindTarget() override {}

private:
    void OnEnable() override { TargetPlayer().Forget(); }
    Async<> TargetPlayer();

    std::string _unitKey;
    Ref<Unit> _player;
};

} // namespace game
