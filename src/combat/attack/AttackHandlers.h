#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"

namespace game {

class AbstractDamageProvider;

/// Base of the handlers that carry out a melee attack and end it. Disabling one ends the attack too.
class MeleeAttackHandler : public AttributeHandlerOf<EffectsTag, AttackEffectAttribute> {
protected:
    void OnDisable() override;
};

/// Ends an attack after a fixed time.
class AttackAttributeHandler : public MeleeAttackHandler {
public:
    static void Describe(TypeBuilder<AttackAttributeHandler>& type);

private:
    void HandleAdded() override { Attack().Forget(); }
    Async<> Attack();

    float _attackDuration = 0; // seconds
};

/// Opens a hit volume for one frame.
class UnitAttackAttributeHandler : public MeleeAttackHandler {
public:
    static void Describe(TypeBuilder<UnitAttackAttributeHandler>& type);

private:
    void HandleAdded() override { Attack().Forget(); }
    Async<> Attack();

    Ref<GameObject> _hitbox;
};

/// Hits the unit's target wherever it stands. A suicide attacker dies of its own strike.
class UnitAutohitAttackAttributeHandler : public MeleeAttackHandler {
public:
    static void Describe(TypeBuilder<UnitAutohitAttackAttributeHandler>& type);

private:
    void OnEnable() override;
    void HandleAdded() override;

    bool _suicide = false;
    Ref<AbstractDamageProvider> _damageProvider;
};

} // namespace game
