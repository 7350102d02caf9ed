#pragma once

#include "combat/hits/AttackData.h"

namespace game {

/// What a hit lands on.
class IDamageReceiver : public virtual Object {
public:
    /// The bag of the thing hit; null for a breakable prop.
    virtual Ref<IAttributable> Target() const = 0;

    /// Anything but an `AttackData` is ignored.
    virtual void ReceiveDamage(Ref<IData> data) = 0;

    Event<Ref<AttackData>> OnDamageReceived;
};

} // namespace game
