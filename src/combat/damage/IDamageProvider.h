#pragma once

#include "combat/hits/AttackData.h"
#include "engine/math/Vector.h"

#include <optional>

namespace game {

class IDamageReceiver;

/// Builds hits and delivers them.
class IDamageProvider : public virtual Object {
public:
    /// The bag whose characteristics feed the hit.
    virtual Ref<IAttributable> Source() const = 0;

    virtual void ProvideDamage(Ref<IDamageReceiver> receiver, std::optional<Vector3> hitPoint = {}) = 0;

    Event<Ref<AttackData>> OnDamageProvided;
};

} // namespace game
