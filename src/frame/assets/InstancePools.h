#pragma once

#include "frame/assets/IAssetInstance.h"
#include "frame/assets/IAssetsProvider.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace engine {
class Container;
}

namespace game {

/// The instances of one template, those at hand and those lent out.
struct InstancePool {
    // Lent and given back many times a frame, so their nodes come from the pool.
    std::deque<Ref<IAssetInstance>, PoolAllocator<Ref<IAssetInstance>>> released;
    std::unordered_set<Ref<IAssetInstance>, std::hash<Ref<IAssetInstance>>, std::equal_to<Ref<IAssetInstance>>,
                       PoolAllocator<Ref<IAssetInstance>>>
        inUse;
    std::deque<std::shared_ptr<InstantiateContract>> revoked; // while instances of theirs were in use
};

/// Makes a provider's instances and keeps track of them: it pools those that hand themselves back, and destroys
/// them when their contract is revoked.
class InstancePools : public virtual Object {
public:
    using Contract = std::shared_ptr<InstantiateContract>;

    /// The instance that was released longest ago, active under its new parent; null if a new one is needed.
    Ref<Object> Reuse(const Contract& contract, const AssetRequest& request);

    /// A new instance, injected before anything in it wakes.
    Ref<Object> Instantiate(const Template& original, const Contract& contract, const AssetRequest& request,
                            Container& resolver);

    /// For a poolable contract: destroys its pooled instances now, and those in use when they come back.
    void Drain(const Contract& contract);

    /// For any other: hands over the objects made from it, including those destroyed since.
    std::vector<Ref<GameObject>> TakeUnpooled(const Contract& contract);

private:
    using Pool = InstancePool;

    Pool& PoolOf(const InstantiateContract& contract);
    static void ForgetLostInstances(Pool& pool);
    void Lend(IAssetInstance& instance, Pool& pool);
    void OnReleasedAssetInstanceHandler(IAssetInstance& instance);

    std::unordered_map<std::string, Pool> _pools; // whose nodes, and so the pools, never move
    std::unordered_map<Contract, std::vector<Ref<GameObject>>> _unpooled;
};

} // namespace game
