#pragma once

#include "combat/shooting/ShootAttributeHandler.h"
#include "engine/math/LayerMask.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

class PassivesSkillsController;
class SimpleDamageProvider;

/// A hero's shot: it is animated, fills the rage meter and may come in pairs. A raging hero fires nothing.
class HeroShootAttributeHandler : public Turrets::ShootAttributeHandler {
public:
    static void Describe(TypeBuilder<HeroShootAttributeHandler>& type);

protected:
    bool IsRaging() const;
    void PlayAttack();
    void GainRage();
    /// Keeps the hero in its fighting stance for a while longer.
    void TryDisableAgro();
    /// The short gap within a double shot, or else the attack rate.
    Async<> WaitForNextShot(double shotTime);

private:
    void Awake() override;
    Async<> Shoot() override;
    Async<> NoteBaseAttackRate();
    Async<> DisableAgro();

    std::vector<Ref<Animator>> _characterAnimators;
    float _disableAgroTime = 0;
    float _animationDuration = 0.25f;    // seconds until the release, at the base attack rate
    float _doubleShotMultiplier = 0.25f; // a share of the attack rate

    Ref<PassivesSkillsController> _passivesSkillsController;
    float _currentDisableAgro = 0; // seconds left
    bool _isSecondShotDue = false;
    float _baseAttackRate = 0;
    float _speedMultiplier = 1;
};

/// A hero's sweep through everything in a cone in front of it.
class MeleeShootAttributeHandler : public HeroShootAttributeHandler {
public:
    static void Describe(TypeBuilder<MeleeShootAttributeHandler>& type);

private:
    Async<> Shoot() override;
    void TryTakeDamage();

    Ref<Transform> _transformForward;
    Ref<SimpleDamageProvider> _simpleDamageProvider;
    Ref<ParticleSystem> _particleSystem;
    LayerMask _detectionMask;
};

} // namespace game
