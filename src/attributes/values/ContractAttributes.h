#pragma once

#include "attributes/values/AbstractValueAttribute.h"
#include "frame/assets/AssetContracts.h"

namespace game {

class AttributableSceneInstance;
class SceneObjectInstance;

template <class T>
using ContractValueAttribute =
    AbstractValueAttribute<std::shared_ptr<AddressableInstantiateContract<T>>, Updates::OnChange>;

/// Names the template from which a pooled `T` is spawned. Copies share the contract; each equals only itself.
template <class T>
class InstantiateContractAttribute : public ContractValueAttribute<T> {
public:
    void UpdateInstance(const IAttribute& other) { this->SetInstance(other); }

protected:
    const Type* IdentityClass() const override { return nullptr; }
};

class SceneObjectContractAttribute : public InstantiateContractAttribute<SceneObjectInstance> {};
class AttributableSceneContractAttribute : public InstantiateContractAttribute<AttributableSceneInstance> {};

/// The template that shows an item or a customization option in the scene.
class ObjectificationAttribute : public ContractValueAttribute<GameObject> {};

} // namespace game
