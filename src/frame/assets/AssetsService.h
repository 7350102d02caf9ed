#pragma once

#include "engine/core/OrderedMap.h"
#include "frame/assets/IAssetsProvider.h"

namespace game {

/// Hands out what contracts name and takes it back.
class IAssetsService : public virtual Object {
public:
    /// Null when the contract cannot be served.
    virtual Async<Ref<Object>> GetAsset(AssetRequest request) = 0;
    virtual void RevokeAsset(const std::shared_ptr<IAssetsContract>& assetsContract) = 0;
};

/// Passes each contract to the provider that serves its class.
class AssetsService : public IAssetsService {
public:
    explicit AssetsService(const std::vector<std::shared_ptr<IAssetsProvider>>& providers);

    Async<Ref<Object>> GetAsset(AssetRequest request) override;
    void RevokeAsset(const std::shared_ptr<IAssetsContract>& assetsContract) override;

private:
    IAssetsProvider* GetAssetsProvider(Ref<IAssetsContract> contract) const;

    OrderedMap<const Type*, std::shared_ptr<IAssetsProvider>> _assetsProviders;
};

} // namespace game
