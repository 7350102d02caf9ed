#include "engine/scene/UpdateList.h"

namespace engine {

void UpdateList::Add(Component& component)
{
    int& index = component._listIndices[_kind];
    if (index == Component::kUnlisted) {
        index = static_cast<int>(_components.size());
        _components.push_back(&component);
    }
}

void UpdateList::Remove(Component& component)
{
    int& index = component._listIndices[_kind];
    if (index >= 0)
        _components[std::exchange(index, Component::kUnlisted)] = nullptr;
}

void UpdateList::Exclude(Component& component)
{
    Remove(component);
    component._listIndices[_kind] = Component::kNeverListed;
}

void UpdateList::Run()
{
    if (std::erase(_components, nullptr) > 0) {
        for (int index = 0; Component * component : _components)
            component->_listIndices[_kind] = index++;
    }
    // One guard for the whole run rather than one a component, since most runs throw nothing: a component that
    // throws is reported, and the run goes on after it.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = nullptr;
        try {
            for (; i < count; ++i) {
                if ((component = _components[i]))
                    (component->*_step)();
            }
        } catch (...) {
            component->ReportFailure();
        }
    }
}

} // namespace engine
