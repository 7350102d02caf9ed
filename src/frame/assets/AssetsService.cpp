/*
 * Routes each contract to the provider registered for its class. The installer reads the providers
 * from content, injects their dependencies and builds the service around the same objects.
 * Requests and revocations then go through one lookup; a contract that no provider serves gets an
 * empty result, and revoking it does nothing.
 */
#include "frame/assets/AssetsService.h"

#include "frame/startup/Installer.h"

namespace game {

class AssetsServiceInstaller : public Installer {
public:
    static void Describe(TypeBuilder<AssetsServiceInstaller>& type)
    {
        type.Field("_assetsProviders", &AssetsServiceInstaller::_assetsProviders).Shorthand("_assetsProviders");
    }

    void Construct(Container& resolver)
    {
        for (const auto& provider : _assetsProviders)
            resolver.Inject(provider);
    }

    void Install(ContainerBuilder& builder) override
    {
        builder.RegisterInstance(Make<AssetsService>(_assetsProviders));
    }

private:
    std::vector<std::shared_ptr<IAssetsProvider>> _assetsProviders;
};

REGISTER_TYPES(AssetsServiceInstaller);

AssetsService::AssetsService(const std::vector<std::shared_ptr<IAssetsProvider>>& providers)
{
    for (const auto& provider : providers) {
        const Type& served = Ref(provider)->AssetsContractType();
        // Two providers for one class would leave the choice between them open, so the second
        // stops construction.
        if (!_assetsProviders.try_emplace(&served, provider).second)
            throw Error("Two asset providers serve {}", served.Name());
    }
}

Async<Ref<Object>> AssetsService::GetAsset(AssetRequest request)
{
    IAssetsProvider* provider = GetAssetsProvider(request.contract);
    return provider ? provider->ProvideAsset(std::move(request)) : Async<Ref<Object>>();
}

void AssetsService::RevokeAsset(const std::shared_ptr<IAssetsContract>& assetsContract)
{
    if (IAssetsProvider* provider = GetAssetsProvider(assetsContract))
        provider->ReleaseAsset(assetsContract);
}

IAssetsProvider* AssetsService::GetAssetsProvider(Ref<IAssetsContract> contract) const
{
    const Type& type = contract->GetType();
    // The keys are the common bases, such as `AddressableLoadContract<>`. A contract of class
    // `AddressableLoadContract<T>` is therefore no exact match and is found by the search through
    // base classes below.
    if (const auto* exact = _assetsProviders.TryGet(&type))
        return exact->get();
    for (const auto& [served, provider] : _assetsProviders) {
        if (type.IsA(*served))
            return provider.get();
    }
    return nullptr;
}

} // namespace game
