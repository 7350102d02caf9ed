#include "engine/scene/UpdateList.h"

namespace engine {

void UpdateList::Append(Component& component)
{
    component._listIndices[_kind] = static_cast<int>(_components.size());
    _components.push_back(&component);
    _sleepers.push_back(nullptr);
}

void UpdateList::Remove(Component& component)
{
    int& index = component._listIndices[_kind];
    if (index >= 0) {
        const auto hole = static_cast<std::size_t>(std::exchange(index, Component::kUnlisted));
        _components[hole] = nullptr;
        _sleepers[hole] = nullptr;
        _firstHole = std::min(_firstHole, hole);
        ++_holes;
    }
}

void UpdateList::Exclude(Component& component)
{
    Remove(component);
    component._listIndices[_kind] = Component::kNeverListed;
}

void UpdateList::Sleep(Component& component)
{
    const int index = component._listIndices[_kind];
    if (index >= 0 && _components[static_cast<std::size_t>(index)])
        std::swap(_components[static_cast<std::size_t>(index)], _sleepers[static_cast<std::size_t>(index)]);
}

void UpdateList::Wake(Component& component)
{
    const int index = component._listIndices[_kind];
    if (index >= 0 && _sleepers[static_cast<std::size_t>(index)])
        std::swap(_components[static_cast<std::size_t>(index)], _sleepers[static_cast<std::size_t>(index)]);
}

void UpdateList::Run()
{
    // Closing the gaps costs more than passing over a few, so they are left until they make up a share of the list.
    // The components before the first gap keep their places, and their indices. The lists are read into locals once,
    // since the store to each component's index would otherwise make every step reload them.
    if (_holes * kHoleShare >= _components.size() && _holes > 0) {
        Component** const components = _components.data();
        Component** const sleepers = _sleepers.data();
        const std::size_t size = _components.size();
        const int kind = _kind;
        std::size_t kept = _firstHole;
        for (std::size_t i = _firstHole; i < size; ++i) {
            Component* const awake = components[i];
            Component* const asleep = sleepers[i];
            if (Component* component = awake ? awake : asleep) {
                component->_listIndices[kind] = static_cast<int>(kept);
                components[kept] = awake;
                sleepers[kept++] = asleep;
            }
        }
        _components.resize(kept);
        _sleepers.resize(kept);
        _firstHole = kNoHole;
        _holes = 0;
    }
    switch (_kind) {
    case Component::kFixedUpdate: RunSteps<&Component::FixedUpdate>(); break;
    case Component::kUpdate: RunSteps<&Component::Update>(); break;
    case Component::kLateUpdate: RunSteps<&Component::LateUpdate>(); break;
    }
}

template <void (Component::*Step)()>
void UpdateList::RunSteps()
{
    // One guard for the whole run rather than one a component, since most runs throw nothing: a component that
    // throws is reported, and the run goes on after it.
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = nullptr;
        try {
            for (; i < count; ++i) {
                if ((component = _components[i]))
                    (component->*Step)();
            }
        } catch (...) {
            component->ReportFailure();
        }
    }
}

} // namespace engine
