#pragma once

#include "engine/async/Wait.h"
#include "engine/reflect/Type.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scenes;
class Transform;

/// A handle to a running routine; unlike a flow it may be ignored.
class Routine {
public:
    Routine() = default;
    explicit Routine(Async<> flow) : _flow(std::move(flow)) {}

    bool IsRunning() const { return !_flow.IsDone(); }
    void Stop() const { _flow.Stop(); }
    Async<> operator co_await() const { return _flow; }

private:
    Async<> _flow;
};

/// Whether a search through the hierarchy also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Finds components by class, base class or interface. Both objects and their components offer it.
class ComponentLookup {
public:
    template <class T>
    Ref<T> GetComponent() const
    {
        return static_cast<T*>(FindFirst(TypeOf<T>(), Reach::Self, Inactive::Include));
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        return static_cast<T*>(FindFirst(TypeOf<T>(), Reach::Ancestors, Inactive::Include));
    }

    /// On this object or a descendant, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return static_cast<T*>(FindFirst(TypeOf<T>(), Reach::Descendants, inactive));
    }

    /// Into a list of any kind: a `PooledVector` suits a lookup made every frame.
    template <class T, class List = std::vector<Ref<T>>>
    List GetComponents() const
    {
        return FindAll<T, List>(Reach::Self, Inactive::Include);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent() const
    {
        return FindAll<T>(Reach::Ancestors, Inactive::Include);
    }

    template <class T, class List = std::vector<Ref<T>>>
    List GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return FindAll<T, List>(Reach::Descendants, inactive);
    }

protected:
    void SetOwner(GameObject& object, const Ref<GameObject>& ref, const Ref<Transform>& transform)
    {
        _gameObject = &object;
        _gameObjectRef = ref;
        _transformRef = transform;
    }

    GameObject* _gameObject = nullptr;
    // Kept here as well, so that asking for either touches nothing but this.
    Ref<GameObject> _gameObjectRef;
    Ref<Transform> _transformRef;

private:
    enum class Reach { Self, Ancestors, Descendants };

    /// Stops at the first match unless it is given a list to fill.
    static void* Search(const GameObject& object, const Type& type, Reach reach, Inactive inactive,
                        PooledVector<void*>* all);
    /// The part of the component that is a `type`, or null.
    static void* AsA(Component& component, const Type& type);
    /// The first of the object's own components that is a `type`, or null.
    static void* FindOwn(const GameObject& object, const Type& type);
    void* FindFirst(const Type& type, Reach reach, Inactive inactive) const;

    template <class T, class List = std::vector<Ref<T>>>
    List FindAll(Reach reach, Inactive inactive) const
    {
        PooledVector<void*> found;
        Search(*_gameObject, TypeOf<T>(), reach, inactive, &found);
        List components;
        components.reserve(found.size());
        for (void* component : found)
            components.emplace_back(static_cast<T*>(component));
        return components;
    }
};

/// A piece of behaviour on a scene object. An error in a life step is logged and ends only that step.
class Component : public virtual Object, public ComponentLookup {
public:
    static void Describe(TypeBuilder<Component>& type);

    Component() = default;
    Component(const Component&) = delete;

    Ref<GameObject> GetGameObject() const { return _gameObjectRef; }
    Ref<Transform> GetTransform() const { return _transformRef; }
    const std::string& ObjectName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from the start of the enable step to the start of the disable step.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Cancelled just before the disable step, so that a flow given it ends with this life of a pooled object.
    CancellationToken EnabledToken() const;

    /// Ties a flow to the object's activity: it stops when the object is deactivated. `Stop` ends it earlier.
    Routine StartRoutine(Async<> flow);
    void StopAllRoutines();

protected:
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    /// An update with nothing to do may sleep until something could give it work, and keep its place in the order
    /// meanwhile: woken, it runs where it did, in this very frame if the run has not reached it yet. A component that
    /// is enabled again comes back awake.
    void SleepUpdate();
    void WakeUpdate();

private:
    friend class GameObject;
    friend class Scenes;
    friend class UpdateList;
    friend struct Teardown;

    enum UpdateKind { kFixedUpdate, kUpdate, kLateUpdate, kUpdateKindCount };

    static constexpr int kUnlisted = -1;
    static constexpr int kNeverListed = -2;

    // These defaults take the component off the list, so that it costs nothing from its second frame on.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    /// Runs whichever of the wake, enable and disable steps are due.
    void Refresh();
    /// The same for one of many, which look the scenes up once between them, when one first needs them.
    void Refresh(Scenes*& scenes);
    bool ShouldBeLive() const;
    void Run(void (Component::*step)());
    /// Logs the exception being handled as this component's.
    void ReportFailure() const;

    bool _enabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isDying = false;
    std::array<int, kUpdateKindCount> _listIndices{kUnlisted, kUnlisted, kUnlisted};
    mutable std::optional<CancellationSource> _life;
    std::vector<Async<>> _routines;
};

} // namespace engine
