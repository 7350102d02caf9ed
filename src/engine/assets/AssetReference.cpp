/*
 * Turns an address into loads, instances and scenes through the asset and scene systems, and keeps
 * the handle of the latest load so that it can be undone.
 */
#include "engine/assets/AssetReference.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"

namespace engine {

LoadHandle AssetReference::LoadAsync()
{
    if (!_operation.IsValid())
        _operation = GetSystem<Assets>().LoadAsync(_address);
    return _operation;
}

void AssetReference::ReleaseAsset()
{
    // The handle is cleared first, so a second call, or one without a load, does nothing.
    if (std::exchange(_operation, {}).IsValid())
        GetSystem<Assets>().Release(_address);
}

Ref<GameObject> AssetReference::Instantiate(Ref<Transform> parent) const
{
    return GetSystem<Assets>().Load<Template>(_address)->Instantiate(parent);
}

void AssetReference::ReleaseInstance(Ref<GameObject> instance) const
{
    Destroy(instance);
}

LoadHandle AssetReference::LoadScene(LoadSceneMode mode)
{
    _operation = GetSystem<SceneLoader>().LoadAsync(_address, mode);
    return _operation;
}

Async<> AssetReference::UnloadScene()
{
    // Passing the handle on empties it here, so the next LoadAsync starts afresh.
    return GetSystem<SceneLoader>().Unload(std::exchange(_operation, {}));
}

std::string ReadAddress(const Reader& reader)
{
    return reader.IsNull() ? "" : GetSystem<Assets>().Files().AddressIn(reader);
}

} // namespace engine
