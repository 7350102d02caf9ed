#pragma once

#include "engine/reflect/Type.h"

#include <any>

namespace engine {

/// Supplies the arguments of a `Construct` method. The name is empty unless the class named the argument.
class Resolver {
public:
    virtual ~Resolver() = default;

    virtual Object& ResolveObject(const Type& type, std::string_view name) = 0;
    virtual std::vector<Object*> ResolveObjects(const Type& type) = 0;
    /// A parameter that is not an object, or null.
    virtual const std::any* FindValue(const std::type_info& type, std::string_view name) = 0;
    [[noreturn]] virtual void ThrowMissing(const Type& type) = 0;
};

/// How a service is handed over: as `T&`, `T*`, `Ref<T>` or `shared_ptr<T>`.
template <class Holder>
struct ServiceHolder {};

template <class T>
struct ServiceHolder<T*> {
    using Service = T;
    static T* From(Object& object) { return Cast<T>(&object); }
};

template <class T>
struct ServiceHolder<Ref<T>> : ServiceHolder<T*> {};

template <class T>
struct ServiceHolder<std::shared_ptr<T>> {
    using Service = T;
    static std::shared_ptr<T> From(Object& object) { return Share(Cast<T>(&object)); }
};

/// One argument of a `Construct`: a service, a parameter of the registration, or a vector of all services of a kind.
template <class Argument>
decltype(auto) ResolveArgument(Resolver& resolver, std::string_view name)
{
    using Value = std::remove_cvref_t<Argument>;
    if constexpr (std::is_base_of_v<Object, Value>) {
        return *Cast<Value>(&resolver.ResolveObject(TypeOf<Value>(), name));
    } else if constexpr (requires { typename ServiceHolder<Value>::Service; }) {
        using Holder = ServiceHolder<Value>;
        return Holder::From(resolver.ResolveObject(TypeOf<typename Holder::Service>(), name));
    } else {
        if (const std::any* value = resolver.FindValue(typeid(Value), name))
            return std::any_cast<Value>(*value);
        if constexpr (requires { typename ServiceHolder<typename Value::value_type>::Service; }) {
            using Holder = ServiceHolder<typename Value::value_type>;
            Value all;
            for (Object* object : resolver.ResolveObjects(TypeOf<typename Holder::Service>()))
                all.push_back(Holder::From(*object));
            return all;
        } else {
            resolver.ThrowMissing(TypeOf<Value>());
        }
    }
}

} // namespace engine
