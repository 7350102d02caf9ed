#pragma once

#include "engine/async/Async.h"
#include "engine/scene/Component.h"

namespace game {

class InventoriesManager;
class ItemInstance;

/// A drop that collects itself: it shows for a moment, is credited, and flies to its counter on the screen.
class ItemInstanceSpawnController : public Component {
public:
    static void Describe(TypeBuilder<ItemInstanceSpawnController>& type);
    void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

private:
    void OnEnable() override { Live().Forget(); }
    Async<> Live();
    Async<> Credit();

    Ref<ItemInstance> _itemInstance;
    float _lifeTime = 0; // seconds
    InventoriesManager* _inventoriesManager = nullptr;
};

} // namespace game
