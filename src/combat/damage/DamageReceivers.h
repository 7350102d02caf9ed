#pragma once

#include "combat/damage/IDamageReceiver.h"
#include "engine/Core.h"

namespace game {

class Destroyable;
class HealthAttribute;

/// Lands hits on a unit: rounds the damage, lowers its health and records the last attack.
class SimpleDamageReceiver : public Component, public IDamageReceiver {
public:
    static void Describe(TypeBuilder<SimpleDamageReceiver>& type);

    Ref<IAttributable> Target() const override { return _attributable; }
    void ReceiveDamage(Ref<IData> data) override;

    /// The last hit, even if it fell on a corpse.
    Ref<AttackData> LastAttackData() const { return _lastAttackData; }
    /// Takes one point of damage.
    void TestDamage();

private:
    void OnEnable() override;
    void ApplyDamage(AttackData& hit);

    Ref<IAttributable> _attributable;
    std::shared_ptr<AttackData> _lastAttackData;
    Ref<HealthAttribute> _healthAttribute;
};

/// Breaks a piece of scenery away from whatever hits it.
class DestroyableDamageReceiver : public Component, public IDamageReceiver {
public:
    static void Describe(TypeBuilder<DestroyableDamageReceiver>& type);

    Ref<IAttributable> Target() const override { return nullptr; }
    void ReceiveDamage(Ref<IData> data) override;

private:
    void Awake() override;

    Ref<Destroyable> _destroyable; // the one on this object unless another is named
    Ref<GameObject> _objectToDisable;
    float _forceStrength = 0;
};

} // namespace game
