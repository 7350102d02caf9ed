/*
 * Reads callback lists from entries and runs them, resolving targets and binding methods at read
 * time, so a wrong name fails on loading rather than on the call.
 */
#include "engine/serial/CallbackList.h"

#include "engine/serial/Codec.h"

namespace engine {

void CallbackList::Invoke() const
{
    // Walks a copy, since a call may change this very list and would otherwise invalidate the
    // loop's iterators.
    for (const Callback& callback : std::vector(_callbacks)) {
        if (callback.target)
            callback.call(*callback.target);
    }
}

void Codec<CallbackList>::Read(const Reader& reader, CallbackList& list)
{
    list = {};
    for (const Reader& entry : reader.Elements()) {
        entry.AllowOnly({"target", "method", "argument"});
        const Reader name = entry.Require("method");
        Object* target = ReadReference(entry.Require("target"), TypeOf<Object>());
        if (!target)
            entry.Fail("a callback needs a target");
        const Method* method = target->GetType().FindMethod(name.AsText());
        if (!method)
            name.Fail(fmt::format("unknown method \"{}\" of {}", name.AsText(), target->GetType().Name()));
        const std::optional<Reader> argument = entry.Find("argument");
        // A missing "argument" reaches `bind` as null.
        list.Add(target, method->bind(argument ? &*argument : nullptr));
    }
}

} // namespace engine
