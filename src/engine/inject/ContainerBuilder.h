#pragma once

#include "engine/inject/EntryPoints.h"
#include "engine/reflect/Type.h"

#include <any>
#include <deque>

namespace engine {

class Container;

/// One service of a container. It is found by its class and by every base class and interface.
class Registration {
public:
    /// Gives the service's `Construct` an argument. It is matched by type, and by name where the class names it.
    template <class Value>
    Registration& WithParameter(std::string name, Value value)
    {
        Parameter& parameter = _parameters.emplace_back(Parameter{.name = std::move(name)});
        if constexpr (std::convertible_to<Value, Ref<Object>>)
            parameter.object = value;
        parameter.value = std::move(value);
        return *this;
    }

private:
    friend class Container;
    friend class ContainerBuilder;

    struct Parameter {
        std::string name;
        Ref<Object> object;
        std::any value;
    };

    const Type* _type = nullptr;
    std::function<std::shared_ptr<Object>(Container&)> _create;
    std::vector<Parameter> _parameters;
    bool _isEntryPoint = false;
    bool _isMadeHere = false; // then the container also injects and disposes of it
    Ref<Object> _instance;
    std::shared_ptr<Object> _owned;
};

/// Collects the services that a `Container` will hold.
class ContainerBuilder {
public:
    /// A singleton, made and injected when it is first asked for.
    template <class T>
    Registration& Register()
    {
        Registration& registration = Add(TypeOf<T>());
        registration._create = [](Container&) { return Make<T>(); };
        registration._isMadeHere = true;
        return registration;
    }

    /// A singleton whose `IInitializable` and `IPostInitializable` steps the container runs.
    template <class T>
    Registration& RegisterEntryPoint()
    {
        Registration& registration = Register<T>();
        registration._isEntryPoint = true;
        return registration;
    }

    /// An existing object, handed out as it is. A shared one is kept alive.
    Registration& RegisterInstance(Ref<Object> instance);

    /// An object that the function makes when it is first asked for; it is handed out as it is.
    template <class T>
    Registration& RegisterFactory(std::function<std::shared_ptr<T>(Container&)> factory)
    {
        Registration& registration = Add(TypeOf<T>());
        registration._create = std::move(factory);
        return registration;
    }

    /// Turns the entry points of a class into plain singletons.
    void LeaveUnstarted(const Type& type);

    /// Nothing is made or started yet: see `Container::Start`.
    std::shared_ptr<Container> Build();

private:
    Registration& Add(const Type& type);

    std::deque<Registration> _registrations;
};

} // namespace engine
