#pragma once

#include "engine/reflect/Type.h"

#include <vector>

namespace engine {

template <class T>
struct Codec;

/// Method calls that content binds: `[{"target": "Arrow:Bouncer", "method": "Play", "argument": 2}]`.
class CallbackList {
public:
    void Add(Ref<Object> target, Method::Call call) { _callbacks.push_back({target, std::move(call)}); }
    bool IsEmpty() const { return _callbacks.empty(); }

    /// Makes the calls in order, passing over targets that are gone.
    void Invoke() const;

private:
    struct Callback {
        Ref<Object> target;
        Method::Call call;
    };

    std::vector<Callback> _callbacks;
};

template <>
struct Codec<CallbackList> {
    static void Read(const Reader& reader, CallbackList& list);
};

} // namespace engine
