#pragma once

#include "engine/scene/Component.h"
#include "frame/assets/IAssetInstance.h"

namespace game {

/// A spawned scene object that can go back to its pool.
class SceneObjectInstance : public Component, public IAssetInstance {
public:
    Ref<GameObject> AssetObject() const override;

    /// Hands the instance back to whoever spawned it.
    virtual void Release() { OnReleased.Raise(*this); }
};

} // namespace game
