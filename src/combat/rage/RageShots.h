#pragma once

#include "combat/shooting/ShootAttributeHandler.h"

namespace game {

class CombatTargetController;
class Unit;

/// Base of the patterns of rage skills. However the shot goes, it ends the hero's rage.
class AbstractRageShootHandler : public Turrets::ShootAttributeHandler {
public:
    static void Describe(TypeBuilder<AbstractRageShootHandler>& type);

protected:
    void PickFreshTarget();
    /// Whether the hero still calls for the rage shot; the end of the battle takes the call back.
    bool IsOrdered() const;

    Ref<Unit> _parentUnit;

private:
    void OnEnable() override;
    Async<> AnswerOrder() override;
    Async<> CancelShot();

    Ref<CombatTargetController> _combatTargetController;
};

/// A magazine of strikes, each of which appears on a freshly picked target.
class RageShootAttributeHandler : public AbstractRageShootHandler {
private:
    Async<> Shoot() override;

    Vector3 _previousPosition; // where strikes land once the targets have run out
};

/// A volley from the hero's own gun, with the hero aiming at each target.
class RageCowboyShootAttributeHandler : public AbstractRageShootHandler {
private:
    Async<> Shoot() override;
    Async<> FireFromHero();
};

} // namespace game
