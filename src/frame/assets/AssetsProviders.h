#pragma once

#include "frame/assets/InstancePools.h"

namespace game {

/// Loads templates by address and hands out new or pooled instances of them.
class AddressableInstantiateProvider : public AssetsProvider<AddressableInstantiateContract<>> {
public:
    void Construct(Container& resolver);

private:
    using Contract = std::shared_ptr<AddressableInstantiateContract<>>;

    Async<Ref<Object>> Provide(Contract contract, AssetRequest request) override;
    Async<Ref<Object>> Load(Contract contract, AssetRequest request);
    void Release(const Contract& contract) override;

    InstancePools _pools;
    Ref<Container> _objectResolver;
};

/// Hands out new or pooled instances of templates that are already loaded.
class ObjectInstantiateProvider : public AssetsProvider<ObjectInstantiateContract<>> {
public:
    void Construct(Container& resolver);

private:
    using Contract = std::shared_ptr<ObjectInstantiateContract<>>;

    Async<Ref<Object>> Provide(Contract contract, AssetRequest request) override;
    void Release(const Contract& contract) override;

    InstancePools _pools;
    Ref<Container> _objectResolver;
};

/// Loads each asset once and shares it. Asked for a scene object or component, it gives the template's own.
class AddressableLoadProvider : public AssetsProvider<AddressableLoadContract<>> {
private:
    using Contract = std::shared_ptr<AddressableLoadContract<>>;

    Async<Ref<Object>> Provide(Contract contract, AssetRequest request) override;
    void Release(const Contract& contract) override;

    std::unordered_map<std::string, LoadHandle> _assetsOperationHandles;
};

} // namespace game
