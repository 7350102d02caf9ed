#pragma once

#include "motion/projectiles/deaths/ProjectileDeathHandler.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
class TrailRenderer;
} // namespace engine

namespace game {

class ProjectileSelfRotator;

/// Lets a projectile that died stuck in something linger and shrink away. Any other is released at once.
class ProjectileSmoothDeathHandler : public ProjectileDeathHandler {
public:
    static void Describe(TypeBuilder<ProjectileSmoothDeathHandler>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAdded() override;

    /// The time between the death and the shrinking.
    virtual Async<> Linger();
    virtual Async<> ScaleProjectile();

private:
    Async<> HideProjectile();
    void FadeTrail();

    float _delay = 0;
    float _duration = 0; // of the shrinking
    float _trailDuration = 0.1f;
    Ref<TrailRenderer> _trailRenderer; // optional
    std::optional<Vector3> _oldScale;
    std::optional<float> _oldTrailWidth;
};

/// The saw first bites into the middle of its victim and stops spinning.
class SawSmoothDeathHandler : public ProjectileSmoothDeathHandler {
public:
    static void Describe(TypeBuilder<SawSmoothDeathHandler>& type);

private:
    Async<> ScaleProjectile() override;

    Ref<ProjectileSelfRotator> _selfRotator; // optional
    float _moveDuration = 0;
    float _disableDelay = 0.2f;
};

/// The trap snaps shut and holds on for the projectile's duration.
class TrapDeathHandler : public ProjectileSmoothDeathHandler {
public:
    static void Describe(TypeBuilder<TrapDeathHandler>& type);

private:
    void OnEnable() override;
    Async<> Linger() override;

    Ref<ClipPlayer> _animation;
    std::vector<Ref<ParticleSystem>> _particles;
};

} // namespace game
