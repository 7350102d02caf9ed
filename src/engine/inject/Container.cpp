/*
 * Makes services on demand and fills the arguments of `Construct` methods with them. A request
 * goes through `Find`, which picks a registration, and `InstanceOf`, which makes the object once
 * and injects it. Injection builds an `Arguments` that may ask the container for further services,
 * so one request can make a whole chain of them. `Start` triggers this for the entry points, and
 * `Dispose` undoes it in reverse by way of `_disposables`.
 */
#include "engine/inject/Container.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reflect/Resolver.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Answers the arguments of one object's `Construct` methods: its registration's parameters first, then services.
class Container::Arguments final : public Resolver {
public:
    // The registration is null for objects that are injected from outside; they get services only.
    Arguments(Container& container, const Object& receiver, const Registration* registration)
        : _container(container), _receiver(receiver)
    {
        if (registration)
            _parameters = registration->_parameters;
    }

    Object& ResolveObject(const Type& type, std::string_view name) override
    {
        // The first fitting parameter wins. One whose object was destroyed reads as null and is
        // passed over, so the search falls through to the services.
        for (const Registration::Parameter& parameter : _parameters) {
            if (HasName(parameter, name) && parameter.object && parameter.object->GetType().IsA(type))
                return *parameter.object;
        }
        if (Object* service = _container.TryResolve(type))
            return *service;
        ThrowMissing(type);
    }

    std::vector<Object*> ResolveObjects(const Type& type) override { return _container.ResolveAll(type); }

    // The type must match exactly, as `std::any` converts nothing: an `int` parameter is not found
    // when a `float` is asked for.
    const std::any* FindValue(const std::type_info& type, std::string_view name) override
    {
        for (const Registration::Parameter& parameter : _parameters) {
            if (HasName(parameter, name) && parameter.value.type() == type)
                return &parameter.value;
        }
        return nullptr;
    }

    [[noreturn]] void ThrowMissing(const Type& type) override
    {
        throw Error("{} needs {}, which is not registered", _receiver.GetType().Name(), type.Name());
    }

private:
    static bool HasName(const Registration::Parameter& parameter, std::string_view name)
    {
        // An argument without a name is matched by type alone.
        return name.empty() || parameter.name == name;
    }

    Container& _container;
    const Object& _receiver;
    std::span<const Registration::Parameter> _parameters;
};

Object& Container::Resolve(const Type& type)
{
    if (Object* service = TryResolve(type))
        return *service;
    throw Error("{} is not registered", type.Name());
}

Object* Container::TryResolve(const Type& type)
{
    // The container has no registration of its own, so it answers for its exact class here.
    if (type == GetType())
        return this;
    Registration* registration = Find(type);
    return registration ? &InstanceOf(*registration) : nullptr;
}

std::vector<Object*> Container::ResolveAll(const Type& type)
{
    std::vector<Object*> services;
    for (Registration& registration : _registrations) {
        if (registration._type->IsA(type))
            services.push_back(&InstanceOf(registration));
    }
    return services;
}

void Container::Inject(Ref<Object> object)
{
    if (const Ref<GameObject> root = Cast<GameObject>(object)) {
        // Each component has its own guard, so that one failing does not keep the rest from being
        // injected.
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include))
            RunGuarded([&] { Inject(component); }, root->Name());
    } else if (object) {
        Inject(*object, nullptr);
    }
}

// All entry points are made before the first step runs. One that cannot be made is left out of
// both steps, and one with neither interface is not made here but on its first request.
void Container::Start()
{
    std::vector<Object*> entryPoints;
    for (Registration& registration : _registrations) {
        const bool hasSteps =
            registration._type->IsA(TypeOf<IInitializable>()) || registration._type->IsA(TypeOf<IPostInitializable>());
        if (registration._isEntryPoint && hasSteps)
            RunGuarded([&] { entryPoints.push_back(&InstanceOf(registration)); }, registration._type->Name());
    }

    const auto runStep = [&]<class Interface>(void (Interface::*step)()) {
        for (Object* entryPoint : entryPoints) {
            if (Interface* target = Cast<Interface>(entryPoint))
                RunGuarded([&] { (target->*step)(); }, entryPoint->GetType().Name());
        }
    };
    runStep(&IInitializable::Initialize);
    runStep(&IPostInitializable::PostInitialize);
}

// The entry is removed before its step runs, so a failing service is not tried again and a second
// call finds nothing left to do.
void Container::Dispose()
{
    while (!_disposables.empty()) {
        const Ref<IDisposable> service = _disposables.back();
        _disposables.pop_back();
        RunGuarded([&] { service->Dispose(); });
    }
}

// An exact class beats a derived one, and among equals the last wins. With `Base` registered
// before `Derived`, asking for `Base` keeps `Base`; asking for an interface of both gives
// `Derived`. The answer is remembered, even a null one, which holds because the registrations are
// fixed once the container is constructed.
Registration* Container::Find(const Type& type)
{
    const auto [entry, isNew] = _found.try_emplace(&type);
    if (isNew) {
        Registration*& best = entry->second;
        for (Registration& candidate : _registrations) {
            if (*candidate._type == type || (candidate._type->IsA(type) && (!best || *best->_type != type)))
                best = &candidate;
        }
    }
    return entry->second;
}

Object& Container::InstanceOf(Registration& registration)
{
    if (registration._create && !registration._owned) {
        // The instance is stored before it is injected. If A needs B and B needs A, B's request
        // finds A already here, though A's own injection has not finished, and the recursion ends.
        registration._owned = registration._create(*this);
        registration._instance = registration._owned;
        if (registration._isMadeHere) {
            Inject(*registration._instance, &registration);
            if (const Ref<IDisposable> disposable = Cast<IDisposable>(registration._instance))
                _disposables.push_back(disposable);
        }
    }
    // Raises an `Error` if the service was destroyed meanwhile or its factory gave null.
    return *registration._instance;
}

void Container::Inject(Object& object, const Registration* registration)
{
    // The mark is set before the injection runs, so a request that comes back to this object does
    // not inject it twice.
    if (std::exchange(object._wasInjected, true))
        return;
    Arguments arguments(*this, object, registration);
    object.GetType().Inject(object, arguments);
}

} // namespace engine
