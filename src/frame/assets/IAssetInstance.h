#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// A spawned object that can hand itself back to the pool it came from.
class IAssetInstance : public virtual Object {
public:
    /// Names the instance's pool. Only the provider that made it sets this.
    const std::string& AssetGUID() const { return _assetGUID; }
    void SetAssetGUID(std::string guid) { _assetGUID = std::move(guid); }

    virtual Ref<GameObject> AssetObject() const = 0;

    /// Raised with the instance itself to hand it back. Nobody listens while it is pooled, so a repeat is harmless.
    Event<IAssetInstance&> OnReleased;

private:
    std::string _assetGUID;
};

} // namespace game
