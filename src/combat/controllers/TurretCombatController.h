#pragma once

#include "engine/Core.h"

namespace game {

class CombatTargetAttribute;
class ICombatTarget;
class Unit;

/// Tells a turret or a hero to shoot whenever its target is in reach and in front of it.
class TurretCombatController : public Component {
public:
    static void Describe(TypeBuilder<TurretCombatController>& type);

private:
    void Awake() override { SetUp().Forget(); }
    void Update() override { ProcessCombat(); }
    Async<> SetUp();
    void ProcessCombat();
    bool IsInReach(const ICombatTarget& target) const;
    bool IsTurretFacingTarget(const ICombatTarget& target) const;

    Ref<Unit> _turret;
    Ref<Transform> _lookTransform;
    float _minDot = 0.5f; // the cosine of the widest angle off the target at which it fires
    Ref<CombatTargetAttribute> _combatTargetAttribute;
};

} // namespace game
