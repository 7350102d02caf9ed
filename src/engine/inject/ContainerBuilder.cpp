/*
 * Gathers registrations in a deque and moves them into a new `Container`.
 */
#include "engine/inject/ContainerBuilder.h"

#include "engine/inject/Container.h"

namespace engine {

Registration& ContainerBuilder::RegisterInstance(Ref<Object> instance)
{
    Registration& registration = Add(instance->GetType());
    registration._instance = instance;
    // For an object that is not shared this stays null, and its owner must keep it alive.
    registration._owned = Share(instance);
    return registration;
}

void ContainerBuilder::LeaveUnstarted(const Type& type)
{
    for (Registration& registration : _registrations) {
        if (registration._type == &type)
            registration._isEntryPoint = false;
    }
}

std::shared_ptr<Container> ContainerBuilder::Build()
{
    // The builder is left empty, so a second call gives a container without services.
    return Make<Container>(std::exchange(_registrations, {}));
}

Registration& ContainerBuilder::Add(const Type& type)
{
    // Growing a deque at its end leaves references to its elements valid, so callers can go on
    // configuring earlier registrations.
    Registration& registration = _registrations.emplace_back();
    registration._type = &type;
    return registration;
}

} // namespace engine
