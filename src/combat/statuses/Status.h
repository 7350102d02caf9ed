#pragma once

#include "attributes/bag/IAttributable.h"
#include "engine/Core.h"

namespace game {

/// A lasting effect that a hit leaves on a unit. Weapons and hits carry a prototype; each victim runs a copy.
class Status : public virtual Object {
public:
    /// Takes its strength and length from the characteristics of whoever inflicts it.
    virtual void GetStatusParameters(const IAttributable& owner) = 0;
    virtual std::shared_ptr<Status> Copy() const = 0;

    /// Marks the unit and runs until the status is over, which may be at once.
    void ApplyStatus(Ref<IAttributable> target) { Live(target).Forget(); }
    void Stop(bool invokeEvent);

    /// Statuses are told apart by class alone.
    bool Equals(const Status& other) const { return &GetType() == &other.GetType(); }

    Event<Ref<Status>> OnStatusEnd;

protected:
    virtual Async<> Run(Ref<IAttributable> target, CancellationToken token) = 0;

private:
    Async<> Live(Ref<IAttributable> target);

    CancellationSource _cancellationSource;
};

/// A status that a marker among the unit's effects stands for.
class IAttributeStatus : public virtual Object {
public:
    /// A new marker.
    virtual std::shared_ptr<IAttribute> Attribute() const = 0;
};

template <class Marker>
class AttributeStatus : public Status, public IAttributeStatus {
public:
    std::shared_ptr<IAttribute> Attribute() const override { return Make<Marker>(); }

protected:
    template <class Self>
    static std::shared_ptr<Status> CopyOf(const Self& prototype)
    {
        const auto copy = Make<Self>();
        prototype.CopyCommonFields(*copy);
        return copy;
    }
};

/// Damage over time. The first tick lands at once.
template <class Marker>
class TickingStatus : public AttributeStatus<Marker> {
public:
    static void Describe(TypeBuilder<TickingStatus>& type);

    void GetStatusParameters(const IAttributable& owner) override;
    void CopyCommonFields(TickingStatus& target) const;

private:
    Async<> Run(Ref<IAttributable> target, CancellationToken token) override;

    float _damage = 0;   // of each tick
    float _duration = 0; // seconds during which ticks start
    float _tickRate = 0; // seconds between ticks
};

/// Slows a unit down. Of several slows only the strongest counts.
template <class Marker>
class MovementSlowStatus : public AttributeStatus<Marker> {
public:
    static void Describe(TypeBuilder<MovementSlowStatus>& type);

    void GetStatusParameters(const IAttributable& owner) override;
    void CopyCommonFields(MovementSlowStatus& target) const;

private:
    Async<> Run(Ref<IAttributable> target, CancellationToken token) override;

    float _slowForce = 0; // percent of the speed
    float _slowTime = 0;  // seconds
};

/// Among a unit's effects for as long as any status of that class runs on it.
class BleedingEffectAttribute : public AbstractAttribute {};
class BurningEffectAttribute : public AbstractAttribute {};
class PoisonEffectAttribute : public AbstractAttribute {};
class TrappedDamageEffectAttribute : public AbstractAttribute {};
class ChainsawSlowEffectAttribute : public AbstractAttribute {};
class FreezingEffectAttribute : public AbstractAttribute {};
class SlowdownEffectAttribute : public AbstractAttribute {};
class TrappedSlowEffectAttribute : public AbstractAttribute {};

class BleedingStatus : public TickingStatus<BleedingEffectAttribute> {
public:
    std::shared_ptr<Status> Copy() const override { return CopyOf(*this); }
};

class BurningStatus : public TickingStatus<BurningEffectAttribute> {
public:
    std::shared_ptr<Status> Copy() const override { return CopyOf(*this); }
};

class PoisonStatus : public TickingStatus<PoisonEffectAttribute> {
public:
    std::shared_ptr<Status> Copy() const override { return CopyOf(*this); }
};

class TrappedDamageStatus : public TickingStatus<TrappedDamageEffectAttribute> {
public:
    std::shared_ptr<Status> Copy() const override { return CopyOf(*this); }
};

class ChainsawSlowStatus : public MovementSlowStatus<ChainsawSlowEffectAttribute> {
public:
    std::shared_ptr<Status> Copy() const override { return CopyOf(*this); }
};

class FreezingStatus : public MovementSlowStatus<FreezingEffectAttribute> {
public:
    std::shared_ptr<Status> Copy() const override { return CopyOf(*this); }
};

class SlowdownStatus : public MovementSlowStatus<SlowdownEffectAttribute> {
public:
    std::shared_ptr<Status> Copy() const override { return CopyOf(*this); }
};

class TrappedSlowStatus : public MovementSlowStatus<TrappedSlowEffectAttribute> {
public:
    std::shared_ptr<Status> Copy() const override { return CopyOf(*this); }
};

} // namespace game
