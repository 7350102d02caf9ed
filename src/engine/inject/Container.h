#pragma once

#include "engine/inject/ContainerBuilder.h"

#include <unordered_map>

namespace engine {

/// Owns the game's services and hands them to `Construct` methods, which may also ask for the `Container` itself.
/// A service is constructed first and injected afterwards, so services may form cycles.
class Container final : public virtual Object {
public:
    explicit Container(std::deque<Registration> registrations) : _registrations(std::move(registrations)) {}

    /// The service of exactly this class, else the last one registered that is a `T`.
    template <class T>
    T& Resolve()
    {
        return *Cast<T>(&Resolve(TypeOf<T>()));
    }

    template <class T>
    T* TryResolve()
    {
        return Cast<T>(TryResolve(TypeOf<T>()));
    }

    /// In registration order.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<T*> services;
        for (Object* service : ResolveAll(TypeOf<T>()))
            services.push_back(Cast<T>(service));
        return services;
    }

    Object& Resolve(const Type& type);
    Object* TryResolve(const Type& type);
    std::vector<Object*> ResolveAll(const Type& type);

    /// Calls the object's `Construct` methods, unless that has been done before; null is ignored.
    /// For a `GameObject` it injects every component of its subtree, and logs the errors of each.
    void Inject(Ref<Object> object);

    /// Makes the entry points, runs their initialise steps in order, then their post-initialise steps.
    void Start();

    /// Runs the dispose steps of the services made here, the youngest first.
    void Dispose();

private:
    class Arguments;

    Registration* Find(const Type& type);
    Object& InstanceOf(Registration& registration);
    void Inject(Object& object, const Registration* registration);

    std::deque<Registration> _registrations;
    std::unordered_map<const Type*, Registration*> _found;
    std::vector<Ref<IDisposable>> _disposables;
};

} // namespace engine
