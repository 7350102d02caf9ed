#pragma once

#include "engine/core/Event.h"
#include "engine/reflect/Type.h"

#include <unordered_map>

namespace game {

/// The bus over which the parts of the game tell each other what happened, keyed by the exact type of the record.
/// A handler takes the record (`const T&` or a copy) or nothing; a subscription ends when its owner is destroyed.
class EventsManager : public virtual Object {
public:
    /// `Subscribe<GameWonEvent>(this, &Hud::OnGameWon)`, or with a lambda in place of the method.
    template <class T, class Owner, class Handler>
    void Subscribe(const Owner& owner, Handler handler)
    {
        EventOf<T>().Subscribe(owner, std::move(handler));
    }

    template <class T, class Class, class Signature>
    void Unsubscribe(const Object* owner, Signature Class::* method)
    {
        EventOf<T>().Unsubscribe(owner, method);
    }

    template <class T>
    void Fire(const T& signal = {})
    {
        EventOf<T>().Raise(signal);
    }

private:
    template <class T>
    Event<const T&>& EventOf()
    {
        std::shared_ptr<EventBase>& event = _eventsDictionary[&TypeOf<T>()];
        if (!event)
            event = std::make_shared<Event<const T&>>();
        return static_cast<Event<const T&>&>(*event);
    }

    std::unordered_map<const Type*, std::shared_ptr<EventBase>> _eventsDictionary;
};

} // namespace game
