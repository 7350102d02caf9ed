#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Type.h"

namespace game {

/// The handlers of prices or of rewards, each under the class that it serves.
template <class Handler>
class HandlerTable {
public:
    void Add(const Type& served, Handler& handler)
    {
        if (!_handlers.try_emplace(&served, &handler).second)
            throw Error("Two handlers serve {}", served.Name());
        handler.Initialize();
    }

    /// The handler of the object's own class, else the first one of a base class, else null.
    Handler* Find(Ref<const Object> object)
    {
        const Type& type = object->GetType();
        if (Handler* exact = _handlers.GetOr(&type))
            return exact;
        for (const auto [served, handler] : _handlers) {
            if (type.IsA(*served))
                return _handlers[&type] = handler;
        }
        return nullptr;
    }

private:
    OrderedMap<const Type*, Handler*> _handlers;
};

} // namespace game
