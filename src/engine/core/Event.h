#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <bit>
#include <type_traits>
#include <vector>

namespace engine {

/// The subscriber list of an `Event`, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) {} // a copy of an object starts without subscribers
    EventBase& operator=(const EventBase&) { return *this; }
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Removes everything the owner subscribed, lambdas included.
    void UnsubscribeAll(Ref<const Object> owner);
    void Clear() { _subscribers.reset(); }
    bool HasSubscribers() const;

protected:
    using MethodBits = std::array<std::uintptr_t, 2>;

    struct Subscriber {
        ObjectId owner;
        void* target = nullptr;
        MethodBits method{};
        void (*call)() = nullptr;
        std::shared_ptr<void> closure;
    };
    using Subscribers = PooledVector<Subscriber>;

    void Add(Subscriber subscriber);
    void Remove(ObjectId owner, MethodBits method);

    std::shared_ptr<Subscribers> _subscribers; // shared with raises under way, copied before a change

private:
    Subscribers& Edit();
};

/// A synchronous multicast callback. A subscription ends by itself when its owner is destroyed.
/// A handler takes the event's arguments or none, and may be a coroutine.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Class, class Signature>
    void Subscribe(Owner* owner, Signature Class::* method)
    {
        using Method = decltype(method);
        const Call call = [](const Subscriber& subscriber, const Args&... args) {
            Class* target = static_cast<Class*>(subscriber.target);
            const auto handler = std::bit_cast<Method>(subscriber.method);
            if constexpr (requires { (target->*handler)(args...); })
                (void)(target->*handler)(args...);
            else
                (void)(target->*handler)();
        };
        Add({owner->InstanceId(), static_cast<Class*>(owner), std::bit_cast<MethodBits>(method), Erase(call), {}});
    }

    template <class Handler>
        requires(!std::is_member_pointer_v<Handler>)
    void Subscribe(Ref<const Object> owner, Handler handler)
    {
        const Call call = [](const Subscriber& subscriber, const Args&... args) {
            Handler& target = *static_cast<Handler*>(subscriber.target);
            if constexpr (std::is_invocable_v<Handler&, const Args&...>)
                (void)target(args...);
            else
                (void)target();
        };
        const auto closure = MakePooled<Handler>(std::move(handler));
        Add({owner.Id(), closure.get(), {}, Erase(call), closure});
    }

    /// Removes the first equal subscription, if there is one. A null owner has none.
    template <class Class, class Signature>
    void Unsubscribe(const Object* owner, Signature Class::* method)
    {
        if (owner)
            Remove(owner->InstanceId(), std::bit_cast<MethodBits>(method));
    }

    /// Calls those subscribed at this moment, in order. A handler's error reaches the caller.
    void Raise(Args... args) const
    {
        // Most events of a frame belong to objects that nothing ever subscribed to, and this check, small enough to
        // be inlined, answers those without a call.
        if (_subscribers)
            RaiseToSubscribers(args...);
    }

private:
    using Call = void (*)(const Subscriber&, const Args&...);

    void RaiseToSubscribers(const Args&... args) const
    {
        const std::shared_ptr<Subscribers> snapshot = _subscribers;
        for (const Subscriber& subscriber : *snapshot) {
            if (subscriber.owner.IsAlive())
                reinterpret_cast<Call>(subscriber.call)(subscriber, args...);
        }
    }

    static auto Erase(Call call) { return reinterpret_cast<void (*)()>(call); }
};

} // namespace engine
