#pragma once

#include "engine/assets/LoadHandle.h"
#include "engine/assets/SceneLoader.h"
#include "engine/serial/Codec.h"

#include <string>

namespace engine {

class GameObject;
class Transform;

/// The address of an asset, template or scene that is loaded only when asked for. It holds one load at a time.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    bool IsSet() const { return !_address.empty(); }

    /// The load that this reference holds; not valid before the first load and after a release.
    const LoadHandle& Operation() const { return _operation; }

    /// Starts loading the asset, unless this reference already holds a load.
    LoadHandle LoadAsync();
    void ReleaseAsset();

    /// A copy of the template, which is loaded at once if it has to be.
    Ref<GameObject> Instantiate(Ref<Transform> parent = nullptr) const;
    void ReleaseInstance(Ref<GameObject> instance) const;

    LoadHandle LoadScene(LoadSceneMode mode);
    /// Unloads the scene last loaded through this reference, if it is still there.
    Async<> UnloadScene();

private:
    std::string _address;
    LoadHandle _operation;
};

/// An address that must exist, or the empty text for null.
std::string ReadAddress(const Reader& reader);

template <std::derived_from<AssetReference> T>
struct Codec<T> {
    static void Read(const Reader& reader, AssetReference& value) { value = AssetReference(ReadAddress(reader)); }
    static void Write(Writer& writer, const AssetReference& value)
    {
        value.IsSet() ? writer.Text(value.Address()) : writer.Null();
    }
};

} // namespace engine
