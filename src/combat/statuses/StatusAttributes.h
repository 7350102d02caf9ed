#pragma once

#include "attributes/values/AbstractValueAttribute.h"
#include "combat/statuses/Status.h"

namespace game {

/// An attribute under `StatusesTag` that carries the prototype of a status.
class IStatusAttribute : public virtual Object {
public:
    virtual Ref<Status> GetStatus() const = 0;
};

/// Starts with a prototype of its own, which its copies share.
template <class T>
class StatusAttribute : public AbstractValueAttribute<std::shared_ptr<T>>, public IStatusAttribute {
public:
    StatusAttribute() { this->_value = Make<T>(); }

    Ref<Status> GetStatus() const override { return this->_value; }
};

class BleedingStatusAttribute : public StatusAttribute<BleedingStatus> {};
class BurningStatusAttribute : public StatusAttribute<BurningStatus> {};
class PoisonStatusAttribute : public StatusAttribute<PoisonStatus> {};
class TrappedDamageStatusAttribute : public StatusAttribute<TrappedDamageStatus> {};
class ChainsawSlowStatusAttribute : public StatusAttribute<ChainsawSlowStatus> {};
class FreezingStatusAttribute : public StatusAttribute<FreezingStatus> {};
class SlowdownStatusAttribute : public StatusAttribute<SlowdownStatus> {};
class TrappedSlowStatusAttribute : public StatusAttribute<TrappedSlowStatus> {};

} // namespace game
