/*
 * Changes an event's subscriber list without disturbing a raise under way, which walks the list it
 * started with.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

void EventBase::UnsubscribeAll(Ref<const Object> owner)
{
    if (_subscribers)
        std::erase_if(Edit(), [&](const Subscriber& subscriber) { return subscriber.owner == owner.Id(); });
}

bool EventBase::HasSubscribers() const
{
    // Subscribers whose owner has died may still be listed, so a list that is not empty proves
    // nothing.
    return _subscribers && std::ranges::any_of(*_subscribers, &ObjectId::IsAlive, &Subscriber::owner);
}

void EventBase::Add(Subscriber subscriber)
{
    Subscribers& subscribers = Edit();
    // Dropping the dead on each addition keeps them from piling up.
    std::erase_if(subscribers, [](const Subscriber& other) { return !other.owner.IsAlive(); });
    subscribers.push_back(std::move(subscriber));
}

void EventBase::Remove(ObjectId owner, MethodBits method)
{
    if (!_subscribers)
        return;
    Subscribers& subscribers = Edit();
    const auto found = std::ranges::find_if(subscribers, [&](const Subscriber& subscriber) {
        return subscriber.owner == owner && subscriber.method == method;
    });
    if (found != subscribers.end())
        subscribers.erase(found);
}

EventBase::Subscribers& EventBase::Edit()
{
    // A second holder is a raise's snapshot, so the change goes to a fresh copy.
    if (!_subscribers)
        _subscribers = MakePooled<Subscribers>();
    else if (_subscribers.use_count() > 1)
        _subscribers = MakePooled<Subscribers>(*_subscribers);
    return *_subscribers;
}

} // namespace engine
