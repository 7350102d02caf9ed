/*
 * Lends out instances and takes them back for reuse. Reuse gives null when a pool has nothing at
 * hand, and Instantiate makes a new instance; for a poolable contract Reuse must run first, since
 * only it creates the pool. An instance moves from inUse to released through its OnReleased event.
 * Contracts with the same key share a pool, and each counts its own instances, which is how Drain
 * knows how many are still to be destroyed.
 */
#include "frame/assets/InstancePools.h"

#include "engine/Core.h"
#include "engine/inject/Container.h"

namespace game {
namespace {

template <class Queue>
typename Queue::value_type TakeFirst(Queue& queue)
{
    typename Queue::value_type first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void ChangeCount(InstantiateContract& contract, int change)
{
    contract.SetInstanceCount(contract.InstanceCount() + change);
}

Ref<Transform> ParentFor(const InstantiateContract& contract, const AssetRequest& request)
{
    return request.container ? request.container : contract.AssetContainer();
}

} // namespace

Ref<Object> InstancePools::Reuse(const Contract& contract, const AssetRequest& request)
{
    if (!contract->IsPoolable())
        return nullptr;

    Pool& pool = PoolOf(*contract);
    ForgetLostInstances(pool);
    // An instance can be destroyed while it waits, which leaves a null reference. Each one found
    // at the front is dropped and taken off the count; those further back wait until they reach
    // the front.
    while (!pool.released.empty() && !pool.released.front()) {
        pool.released.pop_front();
        ChangeCount(*contract, -1);
    }
    if (pool.released.empty())
        return nullptr;

    // Checked before the instance is taken, so the error leaves the pool as it was.
    if (const Type& pooled = pool.released.front()->GetType(); !pooled.IsA(*request.kind))
        throw Error("The pool of {} holds a {}, not a {}", contract->PoolKey(), pooled.Name(), request.kind->Name());

    const Ref<IAssetInstance> instance = TakeFirst(pool.released);
    const Ref<GameObject> object = instance->AssetObject();
    object->GetTransform()->SetParent(ParentFor(*contract, request), Keep::LocalPose);
    object->SetActive(true);
    Lend(*instance, pool);
    return instance;
}

Ref<Object> InstancePools::Instantiate(const Template& original, const Contract& contract, const AssetRequest& request,
                                       Container& resolver)
{
    // Made inactive so that injection is finished before SetActive wakes anything.
    const Ref<GameObject> object = original.InstantiateInactive(ParentFor(*contract, request));
    resolver.Inject(object);
    object->SetActive(original.IsActive());

    const Ref<Object> part = FindPart(*object, *request.kind);
    ChangeCount(*contract, +1);
    if (const Ref<IAssetInstance> instance = Cast<IAssetInstance>(part)) {
        instance->SetAssetGUID(contract->PoolKey());
        // No pool under the key means that Reuse never ran for it, and the instance is then not
        // tracked for reuse.
        if (const auto found = _pools.find(instance->AssetGUID()); found != _pools.end())
            Lend(*instance, found->second);
    } else {
        _unpooled[contract].push_back(object);
    }
    return part;
}

// With a count of 5 and 3 released, those 3 are destroyed and the contract is queued with a count
// of 2. The next 2 instances to come back are destroyed in its name, whichever contract made them.
void InstancePools::Drain(const Contract& contract)
{
    const auto found = _pools.find(contract->PoolKey());
    if (found == _pools.end())
        return;

    Pool& pool = found->second;
    while (contract->InstanceCount() > 0 && !pool.released.empty()) {
        ChangeCount(*contract, -1);
        if (const Ref<IAssetInstance> instance = TakeFirst(pool.released))
            Destroy(instance->AssetObject());
    }
    if (contract->InstanceCount() > 0)
        pool.revoked.push_back(contract);
}

std::vector<Ref<GameObject>> InstancePools::TakeUnpooled(const Contract& contract)
{
    auto entry = _unpooled.extract(contract);
    return entry ? std::move(entry.mapped()) : std::vector<Ref<GameObject>>();
}

InstancePools::Pool& InstancePools::PoolOf(const InstantiateContract& contract)
{
    // The contract caches its pool to spare the lookup by key. The owner's id shows whether the
    // cached pointer belongs to this object or to another InstancePools.
    if (contract._poolsOwner != InstanceId()) {
        contract._pool = &_pools[contract.PoolKey()];
        contract._poolsOwner = InstanceId();
    }
    return *contract._pool;
}

/// Instances destroyed with their scene never come back. Waiting on for them would have every later one destroyed
/// in their place, and so end the pooling of their template for the rest of the run.
void InstancePools::ForgetLostInstances(Pool& pool)
{
    if (pool.revoked.empty())
        return;
    std::erase_if(pool.inUse, [](const Ref<IAssetInstance>& instance) { return !instance; });
    // With nothing left in use, no instance can come back to settle the revoked contracts, so
    // their counts are cleared.
    while (pool.inUse.empty() && !pool.revoked.empty())
        TakeFirst(pool.revoked)->SetInstanceCount(0);
}

void InstancePools::Lend(IAssetInstance& instance, Pool& pool)
{
    pool.inUse.insert(&instance);
    // The previous pool is null only on the first lending, so the handler is subscribed once
    // however often the instance is lent.
    if (!std::exchange(instance._pool, &pool))
        instance.OnReleased.Subscribe(this, &InstancePools::OnReleasedAssetInstanceHandler);
}

void InstancePools::OnReleasedAssetInstanceHandler(IAssetInstance& instance)
{
    // Only an instance that is out counts; one already back, or on its way back, is left as it is.
    Pool& pool = *instance._pool;
    // Erasing comes first, so a second release raised by the deactivation below finds nothing and
    // returns.
    if (pool.inUse.erase(&instance) == 0)
        return;

    if (pool.revoked.empty()) {
        const Ref<IAssetInstance> returning = &instance;
        instance.AssetObject()->SetActive(false);
        pool.released.push_back(returning);
        return;
    }

    ChangeCount(*pool.revoked.front(), -1);
    if (pool.revoked.front()->InstanceCount() == 0)
        pool.revoked.pop_front();
    Destroy(instance.AssetObject());
}

} // namespace game
