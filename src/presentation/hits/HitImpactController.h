#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace game {

class AttackData;
class IDamageReceiver;
class Unit;

/// Base of the flinches with which a living enemy answers a hit. The killing hit puts it back at rest.
class HitImpactController : public Component {
public:
    static void Describe(TypeBuilder<HitImpactController>& type);

protected:
    HitImpactController(float hitDuration, float returnDuration);

    void OnEnable() override;
    /// Ends the running flinch where it is.
    Sequence RestartSequence();

    virtual void Flinch(const AttackData& hit) = 0;
    virtual void Rest() = 0;

    float _hitDuration; // seconds
    float _returnDuration;
    Tween _impactSequence;

private:
    void OnDisable() override;
    void HandleDamageReceived(Ref<AttackData> hit);

    Ref<Unit> _enemy;
    Ref<IDamageReceiver> _damageReceiver;
    bool _isDead = false;
};

} // namespace game
