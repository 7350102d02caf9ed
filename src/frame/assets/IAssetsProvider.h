#pragma once

#include "frame/assets/Answered.h"
#include "frame/assets/AssetContracts.h"

namespace game {

/// What someone wants from a contract.
struct AssetRequest {
    std::shared_ptr<IAssetsContract> contract;
    const Type* kind = nullptr;
    Ref<Transform> container; // the parent of an instance; the contract's own when absent
    std::function<void(float)> progressCallback;
};

/// Serves one family of contracts.
class IAssetsProvider : public virtual Object {
public:
    virtual const Type& AssetsContractType() const = 0;

    /// An object of the requested kind, or null.
    virtual Async<Ref<Object>> ProvideAsset(AssetRequest request) = 0;
    virtual void ReleaseAsset(const std::shared_ptr<IAssetsContract>& assetsContract) = 0;
};

/// A provider for the contracts that derive from `Contract`. It ignores all others.
template <class Contract>
class AssetsProvider : public IAssetsProvider {
public:
    const Type& AssetsContractType() const final { return TypeOf<Contract>(); }

    Async<Ref<Object>> ProvideAsset(AssetRequest request) final
    {
        std::shared_ptr<Contract> contract = Cast<Contract>(request.contract);
        return contract ? Provide(std::move(contract), std::move(request)) : Async<Ref<Object>>();
    }

    void ReleaseAsset(const std::shared_ptr<IAssetsContract>& assetsContract) final
    {
        if (const std::shared_ptr<Contract> contract = Cast<Contract>(assetsContract))
            Release(contract);
    }

private:
    virtual Async<Ref<Object>> Provide(std::shared_ptr<Contract> contract, AssetRequest request) = 0;
    virtual void Release(const std::shared_ptr<Contract>& contract) = 0;
};

} // namespace game
