/*
 * Declares the trigger listener that turns a touch into a claim on a drop.
 */
#pragma once

#include "engine/math/LayerMask.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"

namespace game {

class ItemInstance;
class ItemsReceiverAttribute;

/// Lets the first receiver that touches a drop claim it.
class ItemInstanceReceiverController : public Component, public ITriggerListener {
public:
    static void Describe(TypeBuilder<ItemInstanceReceiverController>& type);

    void OnTriggerEnter(Collider& other) override;

private:
    void Awake() override;
    void OnDisable() override;

    Ref<ItemInstance> _itemInstance;
    // Layers whose colliders may claim the drop.
    LayerMask _interractionMask;
    // Taken from _itemInstance in Awake; a non-null value means the drop is claimed.
    Ref<ItemsReceiverAttribute> _itemsReceiverAttribute;
};

} // namespace game
