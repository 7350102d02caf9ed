/*
 * Holds the loaded scenes beside a persistent and a staging one, and drives their components
 * through the start, update, pause and quit steps. A component that has not started waits in
 * `_unstarted` when it is enlisted; the next Update phase starts it and moves it to the update
 * lists, so no step of any kind reaches it before then. Unloading and quitting both destroy the
 * objects of a scene through `DestroyAll`, while the scene itself still exists.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Application.h"
#include "engine/inject/Container.h"

#include <algorithm>

namespace engine {

Scenes::Scenes()
    : _updateLists{UpdateList(Component::kFixedUpdate), UpdateList(Component::kUpdate),
                   UpdateList(Component::kLateUpdate)}
{
    // With no roots yet, `Wake` only sets the flag, so it does not look up this system while it is
    // still being constructed.
    _persistent.Wake();
}

Scene& Scenes::Create(std::string name)
{
    // The reference outlasts growth of the list, which moves the pointers and not the scenes.
    return *_loaded.emplace_back(Make<Scene>(std::move(name)));
}

void Scenes::Unload(Ref<Scene> scene)
{
    const auto found = std::ranges::find(_loaded, scene.Get(), &std::shared_ptr<Scene>::get);
    if (found == _loaded.end())
        return;

    // Taken off the list first, so that whatever the last steps create lands in another scene.
    const std::shared_ptr<Scene> leaving = std::move(*found);
    _loaded.erase(found);
    if (_active == scene)
        _active = nullptr;
    DestroyAll(leaving->Roots());
    Application::Current().GiveBackMemoryAfterFrame();
}

std::vector<Ref<Scene>> Scenes::Loaded() const
{
    return {_loaded.begin(), _loaded.end()};
}

Ref<Scene> Scenes::Find(std::string_view name) const
{
    const auto found = std::ranges::find(_loaded, name, &Scene::Name);
    return found == _loaded.end() ? nullptr : *found;
}

Scene& Scenes::Active()
{
    if (_active)
        return *_active;
    return _loaded.empty() ? _persistent : *_loaded.front();
}

void Scenes::Inject(Object& object) const
{
    if (_container)
        _container->Inject(&object);
}

std::vector<Ref<GameObject>> Scenes::AllRoots() const
{
    std::vector<Ref<GameObject>> roots;
    for (const auto& scene : _loaded)
        std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    // Staging is left out, so searches built on this list never meet prototypes.
    std::ranges::copy(_persistent.Roots(), std::back_inserter(roots));
    return roots;
}

void Scenes::Step(Phase phase)
{
    if (phase == Phase::FixedUpdate) {
        _updateLists[Component::kFixedUpdate].Run();
    } else if (phase == Phase::Update) {
        RunStartSteps();
        _updateLists[Component::kUpdate].Run();
    } else if (phase == Phase::LateUpdate) {
        _updateLists[Component::kLateUpdate].Run();
    }
}

void Scenes::OnPause(bool paused)
{
    TellAwakeComponents([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scenes::OnQuit()
{
    TellAwakeComponents(&Component::OnApplicationQuit);

    // The persistent objects go last: the services that the others use live there.
    while (!_loaded.empty())
        Unload(_loaded.back());
    for (const Scene* scene : {&_staging, &_persistent}) {
        // Asked again after each pass, since a destroy step may create new roots.
        while (!scene->Roots().empty())
            DestroyAll(scene->Roots());
    }
}

void Scenes::Enlist(Component& component)
{
    if (!component._isStarted) {
        // A component enlisted twice before its start is queued twice; `RunStartSteps` starts it
        // once.
        _unstarted.emplace_back(&component);
        return;
    }
    for (UpdateList& list : _updateLists)
        list.Add(component);
}

void Scenes::Delist(Component& component)
{
    for (UpdateList& list : _updateLists)
        list.Remove(component);
}

void Scenes::RunStartSteps()
{
    // By index: a start step may enable more components, which start in this pass too.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // An entry that is not live now is dropped unstarted, so its next `Enlist` queues it
        // again.
        if (component && component->_isLive && !std::exchange(component->_isStarted, true)) {
            // After the flag is set, or it would be queued again; before `Start`, so that a
            // `Delist` during that step finds it listed.
            Enlist(*component);
            component->Run(&Component::Start);
        }
    }
    _unstarted.clear();
}

void Scenes::TellAwakeComponents(const std::function<void(Component&)>& message) const
{
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component && component->_isAwake)
            RunGuarded([&] { message(*component); }, component->GetType().Name());
    }
}

} // namespace engine
