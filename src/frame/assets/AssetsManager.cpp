#include "frame/assets/AssetsManager.h"

#include "frame/assets/AssetsProviders.h"
#include "frame/startup/Installer.h"

namespace game {

class AssetsManagerInstaller : public Installer {
public:
    void Install(ContainerBuilder& builder) override
    {
        builder.Register<AddressableInstantiateProvider>();
        builder.Register<AddressableLoadProvider>();
        builder.Register<ObjectInstantiateProvider>();
        builder.Register<AssetsManager>();
    }
};

REGISTER_TYPES(AssetsManager, AssetsManagerInstaller);

void AssetsManager::RevokeAsset(const std::shared_ptr<IAssetsContract>& assetsContract)
{
    _assetsService->RevokeAsset(assetsContract);
}

void AssetsManager::EnqueueContract(const std::shared_ptr<IAssetsContract>& assetsContract)
{
    // An empty contract would fail every later change of scene; its own request already reports it.
    if (assetsContract && _queuedContracts.insert(assetsContract.get()).second)
        _assetsToRevoke.push_back(assetsContract);
}

void AssetsManager::RevokeQueuedContracts()
{
    // By index and by copy: an instance may queue another contract as it is destroyed.
    for (std::size_t i = 0; i < _assetsToRevoke.size(); ++i)
        RevokeAsset(std::shared_ptr(_assetsToRevoke[i]));
    _assetsToRevoke.clear();
    _queuedContracts.clear();
}

} // namespace game
