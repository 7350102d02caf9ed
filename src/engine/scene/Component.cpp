/*
 * Implements component lookup through the object tree and the life cycle of a component. Changes
 * to enabled state, activity or dying lead to Refresh, which compares the state that should hold
 * with the flags and runs the steps that are due. The Scenes system holds the update lists, which
 * components join when they go live and leave when they stop being so. Exceptions from life steps
 * are caught and logged, so one component cannot stop the refresh of others.
 */
#include "engine/scene/Component.h"

#include "engine/core/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

namespace engine {

namespace {

/// The error of a flow that is still held would otherwise be logged only when the last holder lets go.
Async<> LogErrorOf(Async<> flow)
{
    co_await flow;
}

} // namespace

REGISTER_TYPES(Component);

void* ComponentLookup::Search(const GameObject& object, const Type& type, Reach reach, Inactive inactive,
                              PooledVector<void*>* all)
{
    if (!all) {
        if (void* match = FindOwn(object, type))
            return match;
    } else {
        // Collecting passes by the cache, which remembers a single match per type. Nothing is
        // returned on this path, so the recursion below visits the whole range.
        for (const auto& component : object._components) {
            if (void* match = AsA(*component, type))
                all->push_back(match);
        }
    }
    if (reach == Reach::Ancestors && object._parent)
        return Search(*object._parent, type, reach, inactive, all);
    if (reach != Reach::Descendants)
        return nullptr;
    for (const auto& child : object._children) {
        // An inactive child hides its whole subtree. The object the search starts from is not
        // tested.
        if (inactive == Inactive::Skip && !child->_activeSelf)
            continue;
        if (void* match = Search(*child, type, reach, inactive, all))
            return match;
    }
    return nullptr;
}

void* ComponentLookup::AsA(Component& component, const Type& type)
{
    const Type& own = component.GetType();
    // The cast to void* yields the start of the complete object, from which Upcast can find the
    // requested base; with several or virtual bases their addresses may differ.
    return own.IsA(type) ? own.Upcast(dynamic_cast<void*>(&component), type) : nullptr;
}

void* ComponentLookup::FindOwn(const GameObject& object, const Type& type)
{
    for (const GameObject::Found& found : object._found) {
        if (found.type == &type)
            return found.component;
    }
    void* match = nullptr;
    for (const auto& component : object._components) {
        if ((match = AsA(*component, type)))
            break;
    }
    // A miss is remembered as null too, so the cache must be forgotten whenever the component list
    // changes. Slots are reused in turn: with 4 of them, the fifth type replaces the first.
    object._found[object._nextFound++ % object._found.size()] = {&type, match};
    return match;
}

void* ComponentLookup::FindFirst(const Type& type, Reach reach, Inactive inactive) const
{
    return Search(*_gameObject, type, reach, inactive, nullptr);
}

void Component::Describe(TypeBuilder<Component>& type)
{
    type.Field("enabled", &Component::_enabled).Method("SetEnabled", &Component::SetEnabled);
}

const std::string& Component::ObjectName() const
{
    return _gameObject->Name();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

CancellationToken Component::EnabledToken() const
{
    // The wake step runs just before the enable step and belongs to the same life.
    if (!_isLive && !ShouldBeLive()) {
        CancellationSource over;
        over.Cancel();
        return over.Token();
    }
    // Created on first request, so a component that never asks for a token carries no source.
    if (!_life)
        _life.emplace();
    return _life->Token();
}

Routine Component::StartRoutine(Async<> flow)
{
    std::erase_if(_routines, [](const Async<>& routine) { return routine.IsDone(); });

    _routines.push_back(flow);
    LogErrorOf(flow).Forget();
    // On an inactive object the new flow is stopped straight away, along with the rest.
    if (!_gameObject->IsActiveInHierarchy())
        StopAllRoutines();
    return Routine(flow);
}

void Component::StopAllRoutines()
{
    // The list is emptied before anything is stopped, so code that runs during a stop can start or
    // stop routines without disturbing this loop.
    for (const Async<>& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::FixedUpdate()
{
    // An override must not call this base version, which would take the component off the list;
    // the same goes for the two below.
    GetSystem<Scenes>()._updateLists[kFixedUpdate].Exclude(*this);
}

void Component::Update()
{
    GetSystem<Scenes>()._updateLists[kUpdate].Exclude(*this);
}

void Component::LateUpdate()
{
    GetSystem<Scenes>()._updateLists[kLateUpdate].Exclude(*this);
}

void Component::SleepUpdate()
{
    GetSystem<Scenes>()._updateLists[kUpdate].Sleep(*this);
}

void Component::WakeUpdate()
{
    GetSystem<Scenes>()._updateLists[kUpdate].Wake(*this);
}

bool Component::ShouldBeLive() const
{
    return _enabled && !_isDying && _gameObject->IsActiveInHierarchy();
}

void Component::Refresh()
{
    Scenes* scenes = nullptr;
    Refresh(scenes);
}

void Component::Refresh(Scenes*& scenes)
{
    const auto lists = [&scenes]() -> Scenes& { return scenes ? *scenes : *(scenes = &GetSystem<Scenes>()); };
    // Waking depends on the object's activity alone, not on the enabled flag, and a dying
    // component is no longer woken.
    if (!_isAwake && !_isDying && _gameObject->IsActiveInHierarchy()) {
        _isAwake = true;
        Run(&Component::Awake);
    }
    if (!_routines.empty() && (_isDying || !_gameObject->IsActiveInHierarchy()))
        StopAllRoutines();

    // Any step may change the object's state again and come back here; the flags are set first for that reason.
    const bool wasLive = std::exchange(_isLive, ShouldBeLive());
    if (_isLive && !wasLive) {
        // Enlisting comes first because OnEnable may disable the component again: the nested call
        // then finds it live, delists it and runs OnDisable.
        lists().Enlist(*this);
        Run(&Component::OnEnable);
    } else if (!_isLive) {
        if (wasLive)
            lists().Delist(*this);
        // Not limited to a component that was live: a token handed out during Awake must also be
        // cancelled if Awake itself disabled the component.
        if (std::optional<CancellationSource> life = std::exchange(_life, std::nullopt))
            RunGuarded([&] { life->Cancel(); });
        if (wasLive)
            Run(&Component::OnDisable);
    }
}

void Component::Run(void (Component::*step)())
{
    try {
        (this->*step)();
    } catch (...) {
        ReportFailure();
    }
}

void Component::ReportFailure() const
{
    // Works only inside a catch block, where there is a current exception.
    Log::Exception(std::current_exception(), fmt::format("{} on {}", GetType().Name(), _gameObject->Path()));
}

} // namespace engine
