#pragma once

#include "engine/core/Event.h"
#include "engine/reflect/Type.h"

#include <map>
#include <string>
#include <unordered_map>

namespace game {

/// Where scene objects that cannot be injected (the cameras, the board, the player) are published and found by key.
/// An object is found only under the very `T` that it was published as. A handler takes a `Ref<T>` or nothing.
class DataManager : public virtual Object {
public:
    /// Null when nothing is published under the key, or when what was published has been destroyed.
    template <class T>
    Ref<T> GetData(std::string_view key)
    {
        return SlotOf<T>(key).data;
    }

    /// Also subscribes the handler to later publications; it is not called for the present one.
    template <class T, class Owner, class Handler>
    Ref<T> GetData(std::string_view key, const Owner& owner, Handler handler)
    {
        SubscribeToDataUpdates<T>(key, owner, std::move(handler));
        return GetData<T>(key);
    }

    template <class T>
    void SetData(std::string_view key, std::type_identity_t<Ref<T>> object)
    {
        Slot<T>& slot = SlotOf<T>(key);
        slot.data = object;
        slot.onUpdated.Raise(object);
    }

    /// Withdraws the object without telling the subscribers.
    template <class T>
    void ResetData(std::string_view key)
    {
        SlotOf<T>(key).data = nullptr;
    }

    template <class T, class Owner, class Handler>
    void SubscribeToDataUpdates(std::string_view key, const Owner& owner, Handler handler)
    {
        SlotOf<T>(key).onUpdated.Subscribe(owner, std::move(handler));
    }

    template <class T, class Class, class Signature>
    void UnsubscribeToDataUpdates(std::string_view key, const Object* owner, Signature Class::* method)
    {
        SlotOf<T>(key).onUpdated.Unsubscribe(owner, method);
    }

private:
    template <class T>
    struct Slot {
        Ref<T> data;
        Event<Ref<T>> onUpdated;
    };

    template <class T>
    Slot<T>& SlotOf(std::string_view key)
    {
        auto& slots = _slots[&TypeOf<T>()];
        auto found = slots.find(key);
        if (found == slots.end())
            found = slots.emplace(key, std::make_shared<Slot<T>>()).first;
        return *static_cast<Slot<T>*>(found->second.get());
    }

    std::unordered_map<const Type*, std::map<std::string, std::shared_ptr<void>, std::less<>>> _slots;
};

} // namespace game
