/*
 * Turns contracts into live objects. The two instantiating providers try their pools first and
 * make a new copy of the template when those have none to give, the addressable one after loading
 * it. The loading provider makes no copies: requests for one address wait on one shared load
 * handle. Release undoes this by draining the pool or destroying the instances, and for addresses
 * also deals with the loaded asset.
 */
#include "frame/assets/AssetsProviders.h"

#include "engine/Core.h"
#include "engine/inject/Container.h"

namespace game {
namespace {

/// Ends when the load does, whether or not it succeeds.
Async<> Follow(LoadHandle load, std::function<void(float)> progressCallback)
{
    // Polls once a frame. A load that is already done reports no progress and costs no frame, and
    // the callback gets no final call once loading ends.
    while (!load.IsDone()) {
        if (progressCallback)
            progressCallback(load.Progress());
        co_await NextFrame();
    }
}

} // namespace

REGISTER_TYPES(AddressableInstantiateProvider, ObjectInstantiateProvider, AddressableLoadProvider);

void AddressableInstantiateProvider::Construct(Container& resolver)
{
    _objectResolver = &resolver;
}

Async<Ref<Object>> AddressableInstantiateProvider::Provide(Contract contract, AssetRequest request)
{
    // Nearly every request of a battle is served from a pool on the spot, which needs no coroutine of its own.
    Ref<Object> pooled;
    // This is no coroutine, so an error from the pool would be thrown straight at the caller; it
    // is turned into a failed flow instead.
    try {
        pooled = _pools.Reuse(contract, request);
    } catch (...) {
        return Failed<Ref<Object>>(*this, std::current_exception());
    }
    return pooled ? Async<Ref<Object>>::Done(std::move(pooled)) : Load(std::move(contract), std::move(request));
}

Async<Ref<Object>> AddressableInstantiateProvider::Load(Contract contract, AssetRequest request)
{
    const LoadHandle load = contract->GetAssetReference().LoadAsync();
    co_await Follow(load, request.progressCallback);
    if (const std::shared_ptr<Template> original = load.Result<Template>())
        co_return _pools.Instantiate(*original, contract, request, *_objectResolver);

    // A failed load is logged and answered with null, so callers have to check what they get.
    Log::Error("Failed to load asset: {}", contract->GetAssetReference().Address());
    if (load.Failure())
        Log::Exception(load.Failure());
    co_return nullptr;
}

void AddressableInstantiateProvider::Release(const Contract& contract)
{
    // The count and the asset reference below are handled here for unpooled instances only.
    if (contract->IsPoolable())
        return _pools.Drain(contract);

    const std::vector<Ref<GameObject>> objects = _pools.TakeUnpooled(contract);
    if (objects.empty())
        return;

    for (const Ref<GameObject>& object : objects) {
        // Counted down even for an instance that is already gone. With a count of 3 and three
        // entries taken it reaches 0 and the asset is released; with a count of 4 it stops at 1,
        // and the asset is kept and an error logged.
        contract->SetReferencesCount(contract->ReferencesCount() - 1);
        if (object)
            Destroy(object);
        else
            Log::Error("Asset is Null. Memory leak.");
    }
    if (contract->ReferencesCount() > 0)
        Log::Error("Release asset failed.");
    else
        contract->GetAssetReference().ReleaseAsset();
}

void ObjectInstantiateProvider::Construct(Container& resolver)
{
    _objectResolver = &resolver;
}

Async<Ref<Object>> ObjectInstantiateProvider::Provide(Contract contract, AssetRequest request)
{
    // Being a coroutine, this needs no try block: an error from the pool fails the flow by itself.
    if (const Ref<Object> pooled = _pools.Reuse(contract, request))
        co_return pooled;
    co_return _pools.Instantiate(*contract->AssetObject(), contract, request, *_objectResolver);
}

void ObjectInstantiateProvider::Release(const Contract& contract)
{
    if (contract->IsPoolable())
        _pools.Drain(contract);
    else
        std::ranges::for_each(_pools.TakeUnpooled(contract), Destroy);
}

Async<Ref<Object>> AddressableLoadProvider::Provide(Contract contract, AssetRequest request)
{
    AssetReference& reference = contract->GetAssetReference();
    // A second request for an address finds the first one's entry and waits on the same handle,
    // even while the load is still running.
    const auto [entry, isFirst] = _assetsOperationHandles.try_emplace(reference.Address());
    if (isFirst)
        entry->second = reference.LoadAsync();

    // Copied, because a release during the wait may erase the entry.
    const LoadHandle load = entry->second;
    co_await Follow(load, request.progressCallback);
    contract->SetAssetObject(load.Result());
    // An asset of the requested kind is given as it is; otherwise the kind is looked for inside
    // the loaded template.
    if (const Ref<Asset> asset = contract->AssetObject(); asset && asset->GetType().IsA(*request.kind))
        co_return asset;
    co_return LoadedPart(load, *request.kind);
}

void AddressableLoadProvider::Release(const Contract& contract)
{
    contract->SetAssetObject(nullptr);
    // Without this, the next request for the address would be given the released handle instead of
    // starting a new load.
    _assetsOperationHandles.erase(contract->GetAssetReference().Address());
    contract->GetAssetReference().ReleaseAsset();
}

} // namespace game
