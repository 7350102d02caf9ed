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
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        if (Component* component = _components[i])
            component->Run(_step);
    }
}

} // namespace engine
