#pragma once

#include "presentation/hits/HitImpactController.h"

namespace engine {
class Constraint;
}

namespace game {

/// Rocks an enemy away from a hit: two drivers tilt and shift, and constraints make the figure follow them.
class EnemyHitImpactController : public HitImpactController {
public:
    EnemyHitImpactController() : HitImpactController(0.0f, 0.0f) {}

    static void Describe(TypeBuilder<EnemyHitImpactController>& type);

    /// Eases out of a recoil, then frees the figure from its constraints.
    void DisableConstraints();
    void EnableConstraints();

private:
    void Flinch(const AttackData& hit) override;
    void Rest() override;
    void AppendPose(Sequence sequence, Quaternion tilt, Vector3 push, float weight, float duration, Ease ease) const;
    std::vector<Ref<Constraint>> Constraints() const;

    Ref<Transform> _rotationSource;
    Ref<Transform> _positionSource;
    std::vector<Ref<Constraint>> _rotationConstraints;
    std::vector<Ref<Constraint>> _positionConstraints;
    float _maxSideForce = 0.0f; // degrees
    float _maxForwardForce = 0.0f;
    Vector2 _randomForwardForceRange;
    float _impactStrength = 1.0f;          // the constraints' weight at the peak
    float _positionForceMultiplier = 0.1f; // the push for each degree of tilt
};

} // namespace game
