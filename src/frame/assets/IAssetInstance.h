#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct InstancePool;

/// A spawned object that can hand itself back to the pool it came from.
class IAssetInstance : public virtual Object {
public:
    /// Names the instance's pool. Only the provider that made it sets this.
    const std::string& AssetGUID() const { return _assetGUID; }
    void SetAssetGUID(std::string guid) { _assetGUID = std::move(guid); }

    virtual Ref<GameObject> AssetObject() const = 0;

    /// Raised with the instance itself to hand it back. A repeat, or a raise while it is pooled, is harmless.
    Event<IAssetInstance&> OnReleased;

private:
    friend class InstancePools;

    std::string _assetGUID;
    // Set on its first loan, when its pool starts listening to it for good: instances come and go many times a
    // frame, and a subscription made and ended on each trip costs more than the trips themselves.
    InstancePool* _pool = nullptr;
};

} // namespace game
