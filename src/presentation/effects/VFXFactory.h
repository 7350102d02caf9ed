#pragma once

#include "frame/assets/AssetContracts.h"
#include "frame/factories/FactoriesConfig.h"
#include "presentation/effects/VFXInstance.h"

namespace game {

class AssetsManager;

using VFXContract = std::shared_ptr<AddressableInstantiateContract<VFXInstance>>;

/// Spawns effects by id. They go back to their pools by themselves.
class VFXFactory : public AbstractFactoryConfig {
public:
    static void Describe(TypeBuilder<VFXFactory>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    /// Null for an id that it does not hold.
    Async<Ref<VFXInstance>> SpawnVFX(const std::string& vfxId, Vector3 position, Quaternion startRotation = kIdentity,
                                     float scale = 1, Ref<Transform> parent = nullptr);

private:
    OrderedMap<std::string, VFXContract> _vfxInstance;
    AssetsManager* _assetsManager = nullptr;
};

/// Gets an effect whose pool lasts until the next change of scene. No contract gives no effect.
Async<Ref<VFXInstance>> SpawnQueued(AssetsManager& assets, const VFXContract& contract,
                                    Ref<Transform> parent = nullptr);

} // namespace game
