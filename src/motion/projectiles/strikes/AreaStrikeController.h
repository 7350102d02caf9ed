#pragma once

#include "engine/Core.h"
#include "engine/math/LayerMask.h"

namespace game {

class IAttributable;
class ICombatTarget;
class IDamageReceiver;
class SimpleDamageProvider;

/// Runs a projectile that does not fly: it plays out a timed sequence, strikes an area once, and dies.
class AreaStrikeController : public Component {
public:
    static void Describe(TypeBuilder<AreaStrikeController>& type);

protected:
    void OnEnable() override;

    /// The projectile dies when this is over. The token is cancelled by a disable.
    virtual Async<> Perform(CancellationToken token) = 0;
    virtual bool Reaches(const IDamageReceiver&) const { return true; }
    void Strike(float radius);

    float ExplosionRadius() const;
    /// The projectile's target until that is first disabled: its body may come back from the pool as someone else.
    Ref<ICombatTarget> LiveTarget();
    void MoveOnto(const ICombatTarget& target);

    Ref<IAttributable> _attributable;

private:
    Async<> Live();

    Ref<SimpleDamageProvider> _simpleDamageProvider;
    LayerMask _detectionMask;
    std::optional<CancellationToken> _targetLife;
};

} // namespace game
