#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"
#include "engine/animation/AnimatorParameter.h"

namespace engine {
class Animator;
}

namespace game {

class AnimatorEventsListener;
class CombatTargetAttribute;
class MoveDirectionAttribute;
class MovementSpeedAttribute;

/// Plays a character's swing, and ends the attack when the clip says that the swing is over.
class AttackAnimationsHandler : public AttributeHandlerOf<EffectsTag, AttackEffectAttribute> {
public:
    static constexpr AnimatorParameter AttackParam = "Attack";

    static void Describe(TypeBuilder<AttackAnimationsHandler>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleAdded() override;
    void HandleAnimatorEvent(const std::string& text);

    Ref<Animator> _animator;
    Ref<AnimatorEventsListener> _animatorEventsListener;
    std::vector<Ref<GameObject>> _hitboxes; // the clips switch them on
    std::string _attackEndParam;
};

/// Tells the animator how fast a character goes, and which way as its body sees it.
class MovementAnimationsHandler : public AttributeHandler {
public:
    static constexpr AnimatorParameter MovementVelocityParam = "Movement Velocity";
    static constexpr AnimatorParameter HorizontalVelocityParam = "Horizontal Velocity";
    static constexpr AnimatorParameter ForwardVelocityParam = "Forward Velocity";

    static void Describe(TypeBuilder<MovementAnimationsHandler>& type);

private:
    void Awake() override;
    void Update() override;
    void Damp(AnimatorParameter parameter, float value);

    Ref<Animator> _animator;
    float _damping = 0.1f; // seconds
    Ref<MovementSpeedAttribute> _movementSpeedAttribute;
    Ref<MoveDirectionAttribute> _movementDirectionAttribute;
};

/// Raises a character's weapon while it has a target, and plays each shot.
class ShootAnimationsHandler : public AttributeHandlerOf<EffectsTag, ShootEffectAttribute> {
public:
    static constexpr AnimatorParameter IsAimingParam = "IsAiming";
    static constexpr AnimatorParameter ShootParam = "Shoot";

    static void Describe(TypeBuilder<ShootAnimationsHandler>& type);

private:
    void Awake() override;
    void Update() override;
    void HandleAdded() override;

    Ref<Animator> _animator;
    float _damping = 0.1f; // seconds
    Ref<CombatTargetAttribute> _combatTargetAttribute;
};

} // namespace game
