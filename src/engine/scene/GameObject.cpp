/*
 * Manages the tree of scene objects: creation, moves, activity and destruction. An object is owned
 * by its parent's child list or, as a root, by its scene's root list; Attach and Detach pass that
 * ownership on. Activity changes in two passes, first settling the flags of a subtree and
 * gathering the affected components, then refreshing those components, so their code meets a
 * consistent tree. Destruction likewise marks everything first, runs the last steps, and only then
 * takes objects out of the tree.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"

#include <algorithm>

namespace engine {
namespace {

std::unique_ptr<Component> CreateComponent(const Type& type, const Type& expected)
{
    if (!type.IsA(expected))
        throw Error("{} is not a {}", type.Name(), expected.Name());
    // Ownership is released for the cast and taken up again at once; the type check above comes
    // before anything is created.
    return std::unique_ptr<Component>(Cast<Component>(type.CreateUnique().release()));
}

// The element must be in the list, since the search result is used unchecked.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& element)
{
    // From the back: that is where a scene being torn down and short-lived objects are taken from.
    const auto found =
        std::find_if(list.rbegin(), list.rend(), [&](const auto& other) { return other.get() == &element; });
    std::unique_ptr<T> extracted = std::move(*found);
    // A reverse iterator's base lies one past its element, so it is advanced once to make erase
    // hit the element itself.
    list.erase(std::next(found).base());
    return extracted;
}

} // namespace

/// The steps of destruction, which reach into both objects and components.
struct Teardown {
    static void MarkDying(GameObject& object, std::vector<Component*>& doomed)
    {
        object._isDying = true;
        object._activeInHierarchy = false;
        for (const auto& component : object._components) {
            // A component already being destroyed on its own is not listed again, so its last
            // steps do not run twice.
            if (!std::exchange(component->_isDying, true))
                doomed.push_back(component.get());
        }
        for (const auto& child : object._children)
            MarkDying(*child, doomed);
    }

    static void RunLastSteps(const std::vector<Component*>& doomed)
    {
        // All disable steps run before the first OnDestroy, so no doomed component is still live
        // when another is told of its end.
        GameObject::Refresh(doomed);
        for (Component* component : doomed) {
            if (component->_isAwake)
                component->Run(&Component::OnDestroy);
        }
    }

    static void Retire(GameObject& object)
    {
        Graveyard::Retire(object);
        for (const auto& component : object._components)
            Graveyard::Retire(*component);
        for (const auto& child : object._children)
            Retire(*child);
    }

    static void Destroy(const std::vector<Ref<GameObject>>& objects)
    {
        std::vector<GameObject*> roots;
        std::vector<Component*> doomed;
        for (const Ref<GameObject>& object : objects) {
            // Skips null entries, repeats, and a child whose parent came earlier in the list, as
            // marking the parent has marked it too.
            if (object && !object->_isDying) {
                roots.push_back(object.Get());
                MarkDying(*object, doomed);
            }
        }
        RunLastSteps(doomed);
        // Going backwards suits Extract, which searches from the end: roots created in list order
        // are found at once.
        for (GameObject* root : roots | std::views::reverse) {
            Retire(*root);
            // Detach hands over the owning pointer, and release passes it to the graveyard instead
            // of deleting the object here.
            Graveyard::Bury(root->Detach().release());
        }
    }

    static void Destroy(Component& component)
    {
        if (&component == component._gameObject->_transform)
            throw Error("The transform of {} goes only with its object", component._gameObject->Path());
        // Set before the last steps run, so a component that destroys itself in OnDisable returns
        // here instead of starting over.
        if (std::exchange(component._isDying, true))
            return;
        RunLastSteps({&component});
        GameObject& object = *component._gameObject;
        Graveyard::Bury(Extract(object._components, component).release());
        // Must follow the last steps, which may look up components and so store this one in the
        // cache again.
        object.ForgetFound();
    }
};

REGISTER_TYPES(GameObject);

void GameObject::Describe(TypeBuilder<GameObject>& type)
{
    type.Method("SetActive", &GameObject::SetActive);
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent, const Type* transformType)
{
    if (!parent)
        return Create(std::move(name), GetSystem<Scenes>().Active(), transformType);
    return Create(std::move(name), parent->GetGameObject().Get(), nullptr, transformType);
}

Ref<GameObject> GameObject::Create(std::string name, Scene& scene, const Type* transformType)
{
    return Create(std::move(name), nullptr, &scene, transformType);
}

Ref<GameObject> GameObject::Create(std::string name, GameObject* parent, Scene* scene, const Type* transformType)
{
    auto* object = new GameObject(std::move(name), transformType ? *transformType : TypeOf<Transform>());
    // From here the tree owns the object and the raw pointer only refers to it. Activity is
    // refreshed after attaching because it depends on the parent or scene.
    object->Attach(std::unique_ptr<GameObject>(object), parent, scene);
    object->RefreshActivity();
    return object;
}

GameObject::GameObject(std::string name, const Type& transformType) : _name(std::move(name))
{
    // The transform is created first and is thus the first component in the list; the owner data
    // set below needs it.
    _components.push_back(CreateComponent(transformType, TypeOf<Transform>()));
    _transform = static_cast<Transform*>(_components.back().get());
    SetOwner(*this, this, _transform);
    _transform->SetOwner(*this, this, _transform);
}

std::string GameObject::Path() const
{
    return _parent ? _parent->Path() + '/' + _name : _name;
}

Scene& GameObject::GetScene() const
{
    // Only roots store a scene and children ask upwards, so a root without one has been detached.
    if (!_parent && !_scene)
        throw Error("{} was destroyed and is in no scene", _name);
    return _parent ? _parent->GetScene() : *_scene;
}

void GameObject::SetActive(bool active)
{
    _activeSelf = active;
    RefreshActivity();
}

void GameObject::KeepAcrossScenes()
{
    MoveToScene(GetSystem<Scenes>().Persistent());
}

void GameObject::MoveToScene(Scene& scene)
{
    if (_parent)
        throw Error("Only a root object can change scenes, which {} is not", Path());
    if (_scene == &scene || _isDying)
        return;
    // Detach clears the old scene before Attach sets the new one. Components are refreshed only if
    // the move changes activity, as between a sleeping and an awake scene.
    Attach(Detach(), nullptr, &scene);
    RefreshActivity();
}

Ref<Component> GameObject::AddComponent(const Type& type)
{
    std::unique_ptr<Component> component = CreateComponent(type, TypeOf<Component>());
    // Taken before the move below, which leaves the unique pointer empty.
    const Ref<Component> added = component.get();
    AddComponent(std::move(component));
    return added;
}

void GameObject::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    // The cache may hold null for this very type from an earlier search, which would hide the new
    // component.
    ForgetFound();
    added.SetOwner(*this, this, _transform);
    if (!_isDying && GetScene().IsAwake()) {
        // Injection precedes Refresh because Refresh may run Awake and OnEnable, which can then
        // use what was injected. Until the scene is awake, neither happens here.
        GetSystem<Scenes>().Inject(added);
        added.Refresh();
    }
}

GameObject::List& GameObject::Siblings() const
{
    return _parent ? _parent->_children : GetScene()._roots;
}

void GameObject::Attach(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene)
{
    _parent = parent;
    _scene = parent ? nullptr : scene;
    // Siblings picks its list from the parent and scene, so both are set first. Exactly one of
    // them is expected to be non-null.
    Siblings().push_back(std::move(self));
    _transform->MarkMoved();
    _transform->TellAncestryChanged();
    _transform->OnParentChanged();
    if (_parent)
        _parent->_transform->OnChildrenChanged();
}

std::unique_ptr<GameObject> GameObject::Detach()
{
    // Has to come before the links are cleared, for Siblings reads them to find the owning list.
    // Dropping the returned pointer deletes the object.
    std::unique_ptr<GameObject> self = Extract(Siblings(), *this);
    _scene = nullptr;
    if (GameObject* parent = std::exchange(_parent, nullptr))
        parent->_transform->OnChildrenChanged();
    return self;
}

void GameObject::RefreshActivity()
{
    PooledVector<Component*> affected;
    // A pooled projectile or effect has a few dozen components; growing the list one doubling at a time costs more.
    affected.reserve(32);
    PropagateActivity(affected);
    Refresh(affected);
}

void GameObject::Refresh(std::span<Component* const> components)
{
    // Shared by the whole loop: the first component that needs the scenes looks them up, and the
    // others reuse the result.
    Scenes* scenes = nullptr;
    for (Component* component : components)
        component->Refresh(scenes);
}

void GameObject::PropagateActivity(PooledVector<Component*>& affected)
{
    // The dying test comes before the scene is read, so SetActive on a destroyed root, which has
    // no scene, yields false without touching the null pointer.
    const bool active = _activeSelf && !_isDying && (_parent ? _parent->_activeInHierarchy : _scene->IsAwake());
    // Children depend on this object only through this flag, so if it stays the same the subtree
    // is left alone. A child switched off itself stays inactive when its parent is activated, and
    // the walk ends there.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->PropagateActivity(affected);
}

void Destroy(Ref<GameObject> object)
{
    Teardown::Destroy({object});
}

void DestroyComponent(Ref<Component> component)
{
    if (component)
        Teardown::Destroy(*component);
}

void DestroyAll(const std::vector<Ref<GameObject>>& objects)
{
    // One call for the whole list lets every object be marked before any last step runs, which
    // separate calls to Destroy would not do.
    Teardown::Destroy(objects);
}

} // namespace engine
