#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/GameObject.h"

namespace game {

/// The `wanted` part of the template that a load yields, or null.
Ref<Object> LoadedPart(const LoadHandle& load, const Type& wanted);

/// The address of a template whose root carries a `T`.
template <class T>
class ComponentReference : public AssetReference {
public:
    using AssetReference::AssetReference;

    static bool ValidateAsset(Ref<Object> object)
    {
        const Ref<GameObject> root = Cast<GameObject>(object);
        return root && root->GetComponent<T>();
    }

    /// Loads the template and gives its own `T`, which never wakes.
    Async<Ref<T>> LoadComponent() { return ComponentOf(LoadAsync()); }

    Ref<T> InstantiateComponent(Ref<Transform> parent = nullptr, Keep keep = Keep::LocalPose) const
    {
        const Ref<GameObject> copy = Instantiate(keep == Keep::LocalPose ? parent : nullptr);
        if (keep == Keep::WorldPose)
            copy->GetTransform()->SetParent(parent, keep);
        return copy->GetComponent<T>();
    }

    Ref<T> InstantiateComponent(Vector3 position, Quaternion rotation, Ref<Transform> parent = nullptr) const
    {
        const Ref<GameObject> copy = Instantiate(parent);
        copy->GetTransform()->SetPositionAndRotation(position, rotation);
        return copy->GetComponent<T>();
    }

    void ReleaseComponent(Ref<Component> component) const
    {
        if (component)
            ReleaseInstance(component->GetGameObject());
    }

private:
    static Async<Ref<T>> ComponentOf(LoadHandle load)
    {
        co_await load.Wait();
        co_return Cast<T>(LoadedPart(load, TypeOf<T>()));
    }
};

} // namespace game
