#pragma once

#include "combat/shooting/ShootAttributeHandler.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

/// A launcher that carries a dummy of its missile: the dummy vanishes as the real one leaves, and grows back.
class FakeProjectileShootAttributeHandler : public Turrets::ShootAttributeHandler {
public:
    static void Describe(TypeBuilder<FakeProjectileShootAttributeHandler>& type);

private:
    void OnEnable() override;
    Async<> NoteBaseAttackRate();
    Async<> Shoot() override;
    Async<> DeactivateMesh();

    Ref<Animator> _animator;
    Ref<GameObject> _fakeProjectile;
    std::vector<Ref<ParticleSystem>> _particles;
    // Seconds at the base attack rate: until the launch, of the dummy's absence, and of its regrowth.
    float _animationDuration = 0.2f;
    float _disableTime = 0.2f;
    float _appearTime = 0.2f;

    float _baseAttackRate = 0;
    float _speedMultiplier = 1;
};

} // namespace game
