#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The components that receive one kind of per-frame step, in the order they were enabled.
class UpdateList {
public:
    explicit UpdateList(int kind) : _kind(kind) {}

    /// Most calls find the component listed already, or never to be, and return at once.
    void Add(Component& component)
    {
        if (component._listIndices[_kind] == Component::kUnlisted)
            Append(component);
    }
    void Remove(Component& component);
    /// Removes a component for good.
    void Exclude(Component& component);

    /// A sleeping component keeps its place but is passed over until it wakes. Neither does anything to a component
    /// that is not listed: it comes in awake.
    void Sleep(Component& component);
    /// In a run that has yet to reach its place, the component runs in this one.
    void Wake(Component& component);

    /// Components added meanwhile wait for the next run.
    void Run();

private:
    void Append(Component& component);
    /// The step is named at compile time, so that each call goes straight to the component's override.
    template <void (Component::*Step)()>
    void RunSteps();

    static constexpr std::size_t kNoHole = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t kHoleShare = 4; // the gaps are closed once they are a quarter of the list

    int _kind;
    std::vector<Component*> _components; // a removal leaves a null until the gaps are closed, a sleep until it wakes
    std::vector<Component*> _sleepers;   // beside them, the sleeping one of each place, so that it keeps its order
    std::size_t _firstHole = kNoHole;    // the first null left, where the next run starts to close the gaps
    std::size_t _holes = 0;              // the removals since the gaps were last closed
};

} // namespace engine
