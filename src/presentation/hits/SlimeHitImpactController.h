#pragma once

#include "presentation/hits/HitImpactController.h"

namespace game {

/// Squashes a soft enemy that is hit, and lets it wobble back.
class SlimeHitImpactController : public HitImpactController {
public:
    SlimeHitImpactController() : HitImpactController(0.15f, 0.3f) {}

    static void Describe(TypeBuilder<SlimeHitImpactController>& type);

    /// Eases out of a squash.
    void DisableEffects();
    void EnableEffects() { Rest(); }

private:
    void Awake() override;
    void Flinch(const AttackData& hit) override;
    void Rest() override;

    Ref<Transform> _scaleTarget; // its own when none is given
    float _scaleEffect = 0.8f;
    Vector3 _originalScale;
    KeptTween _squash; // built on the first hit, as the same on every one
};

} // namespace game
