#pragma once

#include "engine/core/System.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UpdateList.h"

namespace engine {

class Container;

/// Holds the loaded scenes and runs their components' life steps.
class Scenes final : public System {
public:
    Scenes();

    /// Adds an empty scene, which sleeps until its `Wake`.
    Scene& Create(std::string name);
    void Unload(Ref<Scene> scene);
    std::vector<Ref<Scene>> Loaded() const;
    Ref<Scene> Find(std::string_view name) const;

    /// Where parentless new objects go: the chosen scene, else the oldest loaded one, else the persistent one.
    Scene& Active();
    void SetActive(Ref<Scene> scene) { _active = scene; }

    /// Holds the objects that survive loads.
    Scene& Persistent() { return _persistent; }

    /// Never wakes: objects are built here before they go to their place, and prototypes stay here.
    Scene& Staging() { return _staging; }

    /// The container that injects loaded scenes and new instances before they wake.
    void SetContainer(Ref<Container> container) { _container = container; }
    void Inject(Object& object) const;

    /// The first such component on an active object of any scene.
    template <class T>
    Ref<T> FindComponent() const
    {
        const std::vector<Ref<T>> all = FindComponents<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Ref<T>> all;
        for (const Ref<GameObject>& root : AllRoots()) {
            if (inactive == Inactive::Include || root->IsActiveSelf())
                std::ranges::copy(root->GetComponentsInChildren<T>(inactive), std::back_inserter(all));
        }
        return all;
    }

    /// Those of the loaded scenes, then the persistent ones.
    std::vector<Ref<GameObject>> AllRoots() const;

    void Step(Phase phase) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    friend class Component;

    void Enlist(Component& component);
    void Delist(Component& component);
    void RunStartSteps();
    void TellAwakeComponents(const std::function<void(Component&)>& message) const;

    Scene _persistent{"Persistent"};
    Scene _staging{"Staging"};
    std::vector<std::shared_ptr<Scene>> _loaded;
    Ref<Scene> _active;
    Ref<Container> _container;
    std::vector<Ref<Component>> _unstarted;
    std::array<UpdateList, Component::kUpdateKindCount> _updateLists;
};

} // namespace engine
