#pragma once

#include "frame/assets/AssetsService.h"

#include <unordered_set>

namespace game {

/// How the assets manager hands out a `T`: an asset is shared, a scene object or component only referred to.
template <class T>
using Provided = std::conditional_t<std::is_base_of_v<Asset, T>, std::shared_ptr<T>, Ref<T>>;

/// The one door through which the game loads assets and spawns templates. A pooled instance goes back by raising
/// its own `OnReleased`.
class AssetsManager : public virtual Object {
public:
    void Construct(IAssetsService& assetsService) { _assetsService = &assetsService; }

    /// The contract's asset, or an instance of its template under the container; null if it cannot be had.
    /// Only the first request for an address has to wait.
    template <class T>
    Async<Provided<T>> GetAsset(std::shared_ptr<IAssetsContract> assetsContract, Ref<Transform> container = nullptr)
    {
        return Answered(
            *this, [&] { return _assetsService->GetAsset({std::move(assetsContract), &TypeOf<T>(), container}); },
            [](const Ref<Object>& object) -> Provided<T> {
                const Ref<T> asset = Cast<T>(object);
                if constexpr (std::is_base_of_v<Asset, T>)
                    return Share(asset);
                else
                    return asset;
            });
    }

    /// Loads what the contract names without making an instance.
    template <class T>
    Async<Provided<T>> PreloadAsset(const std::shared_ptr<IAssetsContract>& contract)
    {
        if (const auto instantiating = Cast<AddressableInstantiateContract<>>(contract))
            return GetAsset<T>(Make<AddressableLoadContract<T>>(instantiating->GetAssetReference()));
        return Is<AddressableLoadContract<>>(contract) ? GetAsset<T>(contract) : Async<Provided<T>>();
    }

    /// Destroys the contract's instances, or lets go of its asset.
    void RevokeAsset(const std::shared_ptr<IAssetsContract>& assetsContract);

    /// Has the contract revoked at the next change of scene.
    void EnqueueContract(const std::shared_ptr<IAssetsContract>& assetsContract);
    void RevokeQueuedContracts();

private:
    Ref<IAssetsService> _assetsService;
    std::vector<std::shared_ptr<IAssetsContract>> _assetsToRevoke;
    // The same, to tell at once whether a contract is queued: every shot and effect queues its own again.
    std::unordered_set<const IAssetsContract*> _queuedContracts;
};

} // namespace game
