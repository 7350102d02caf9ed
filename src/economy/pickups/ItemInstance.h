#pragma once

#include "attributes/bag/AttributableSceneInstance.h"
#include "engine/async/Async.h"

namespace game {

/// A pooled drop on the field. It carries a reward or an item id, and the pooled visual of that item.
class ItemInstance : public AttributableSceneInstance {
public:
    static void Describe(TypeBuilder<ItemInstance>& type);

    /// Sends the visual back to its own pool first.
    void Release() override;

private:
    void OnEnable() override;
    void OnDisable() override { Release(); }
    Async<> ReleaseLater();

    float _releaseTime = 0; // seconds; 0 stays until claimed
};

} // namespace game
