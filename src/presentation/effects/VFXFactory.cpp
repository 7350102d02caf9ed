/*
 * Turns an id into a loaded effect: the contract is looked up, the asset is requested through the
 * shared SpawnQueued, and the result is placed when it arrives. SpawnQueued also serves callers
 * that hold a contract themselves and do their own placing.
 */
#include "presentation/effects/VFXFactory.h"

#include "frame/assets/AssetsManager.h"

namespace game {

REGISTER_TYPES(VFXFactory);

void VFXFactory::Describe(TypeBuilder<VFXFactory>& type)
{
    type.Field("_vfxInstance", &VFXFactory::_vfxInstance);
}

Async<Ref<VFXInstance>> VFXFactory::SpawnVFX(const std::string& vfxId, Vector3 position, Quaternion startRotation,
                                             float scale, Ref<Transform> parent)
{
    return Answered(
        *this, [&] { return SpawnQueued(*_assetsManager, _vfxInstance.GetOr(vfxId), parent); },
        [position, startRotation, scale](const Ref<VFXInstance>& effect) {
            // Null passes through unplaced, so callers must test the result.
            if (effect)
                effect->Place(position, startRotation, scale);
            return effect;
        });
}

Async<Ref<VFXInstance>> SpawnQueued(AssetsManager& assets, const VFXContract& contract, Ref<Transform> parent)
{
    if (!contract)
        return {};
    assets.EnqueueContract(contract);
    return assets.GetAsset<VFXInstance>(contract, parent);
}

} // namespace game
