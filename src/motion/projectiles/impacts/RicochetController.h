#pragma once

#include "combat/targets/CombatTargetsProvider.h"
#include "engine/physics/Physics.h"

namespace game {

class DataManager;
class Projectile;
class ProjectileCollisionDetector;
class ProjectileMovementController;
class RicochetAmountAttribute;

/// Sends a projectile on from each victim to the closest other target in view. When there is none it turns the count
/// of bounces negative, which the damage provider pays out as a multiple of the damage.
class RicochetController : public Component {
public:
    static void Describe(TypeBuilder<RicochetController>& type);
    void Construct(DataManager& dataManager) { _dataManager = &dataManager; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Async<> Roll();
    void OnCollisionDetectedHandler(const RaycastHit& hit);
    Async<> Ricochet();
    /// The nearest on the screen in reach of those that priorities favour, else of any.
    Ref<ICombatTarget> FindNextTarget() const;
    void SendTo(Ref<ICombatTarget> target);

    LayerMask _detectionMask;
    Ref<Projectile> _projectile;
    Ref<ProjectileCollisionDetector> _collisionDetector;
    Ref<ProjectileMovementController> _projectileMovementController;
    TargetList _combatTargets; // flown at in this life
    Ref<RicochetAmountAttribute> _ricochetAmountAttribute;
    Ref<Collider> _previousCollider;
    DataManager* _dataManager = nullptr;
    bool _willRicochet = false;
};

} // namespace game
