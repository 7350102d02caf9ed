#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <span>

namespace engine {

class Scene;

/// A node of a scene. It owns its components, the first of which is its transform, and its children.
class GameObject final : public virtual Object, public ComponentLookup {
public:
    using List = std::vector<std::unique_ptr<GameObject>>;

    static void Describe(TypeBuilder<GameObject>& type);

    /// A new, active object under the parent, or else in the active scene. It may be given a subclass of `Transform`.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = nullptr,
                                  const Type* transformType = nullptr);
    static Ref<GameObject> Create(std::string name, Scene& scene, const Type* transformType = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer)
    {
        _layer = layer;
        ++_layersSet;
    }
    /// Counts the calls to `SetLayer` on any object, so that what sorts objects by layer knows when to look again.
    static std::uint64_t LayersSet() { return _layersSet; }

    Ref<Transform> GetTransform() const { return _transform; }
    Scene& GetScene() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the wake, enable or disable steps of the whole subtree before it returns.
    void SetActive(bool active);

    /// Makes a root object outlast every scene load.
    void KeepAcrossScenes();
    void MoveToScene(Scene& scene);

    /// On an active object the component wakes at once, after it has been injected.
    template <class T>
    Ref<T> AddComponent()
    {
        T* component = new T();
        const Ref<T> added = component;
        AddComponent(std::unique_ptr<Component>(component));
        return added;
    }

    Ref<Component> AddComponent(const Type& type);

    /// Valid until the next change of the hierarchy.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    const List& Children() const { return _children; }

private:
    friend class ComponentLookup;
    friend class Scene;
    friend class Scenes;
    friend class Transform;
    friend struct Teardown;

    static Ref<GameObject> Create(std::string name, GameObject* parent, Scene* scene, const Type* transformType);

    GameObject(std::string name, const Type& transformType);

    void AddComponent(std::unique_ptr<Component> component);
    List& Siblings() const;
    void Attach(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene);
    std::unique_ptr<GameObject> Detach();

    /// Brings the subtree's activity in line with its ancestors, then runs the steps that are due.
    void RefreshActivity();
    void PropagateActivity(PooledVector<Component*>& affected);
    static void Refresh(std::span<Component* const> components);
    /// For a change of the component list, which the lookups' answers depend on.
    void ForgetFound() { _found = {}; }

    /// The latest answers to "the first own component of this type", misses too: battles ask the same objects the
    /// same questions every frame, and a component's type never changes once it is on the list.
    struct Found {
        const Type* type = nullptr;
        void* component = nullptr;
    };

    static inline std::uint64_t _layersSet = 0;

    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isDying = false;
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr; // of a root
    std::vector<std::unique_ptr<Component>> _components;
    List _children;
    mutable std::array<Found, 4> _found;
    mutable std::uint8_t _nextFound = 0;
};

/// Disables and destroys an object with all below it, at once. Null is ignored.
void Destroy(Ref<GameObject> object);

/// Disables and destroys one component.
void DestroyComponent(Ref<Component> component);

/// Destroys objects together: every disable step, then every destroy step, runs while all of them still exist.
void DestroyAll(const std::vector<Ref<GameObject>>& objects);

} // namespace engine
