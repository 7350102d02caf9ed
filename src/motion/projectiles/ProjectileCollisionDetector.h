#pragma once

#include "engine/Core.h"
#include "engine/physics/Physics.h"

namespace game {

class IAttributable;
class MovementSpeedAttribute;
class MovePositionAttribute;

/// Sweeps the last few steps of a projectile and announces what lies in the way. It damages and stops nothing.
/// A body that stays on the path is reported again on each of those steps.
class ProjectileCollisionDetector : public Component {
public:
    static void Describe(TypeBuilder<ProjectileCollisionDetector>& type);

    /// How many steps one cast covers: the slower the projectile, the more.
    static int BufferSizeAt(float speed);

    void SetBulletRadius(float radius) { _bulletRadius = radius; }

    Event<const RaycastHit&> OnCollisionDetected;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual std::optional<RaycastHit> DetectCollision(const Ray& ray, float distance) const = 0;

    float _bulletRadius = 0.5f;
    TriggerInteraction _triggerInteraction = TriggerInteraction::UseGlobal;
    LayerMask _detectionMask;

private:
    Async<> Arm();
    void HandleValueChanges(Vector3 position);

    Ref<IAttributable> _attributable;
    Ref<Transform> _transform;
    float _maxDistance = 50;
    std::vector<Vector3> _positionsBuffer; // oldest first
    Ref<MovementSpeedAttribute> _movementSpeedAttribute;
    Ref<MovePositionAttribute> _movePositionAttribute;
    int _bufferSize = 0;
};

/// Sweeps with a thin ray.
class ProjectileRaycastCollisionDetector : public ProjectileCollisionDetector {
    std::optional<RaycastHit> DetectCollision(const Ray& ray, float distance) const override;
};

/// Sweeps with a ball as wide as the projectile.
class ProjectileSpherecastCollisionDetector : public ProjectileCollisionDetector {
    std::optional<RaycastHit> DetectCollision(const Ray& ray, float distance) const override;
};

} // namespace game
