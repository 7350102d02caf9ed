/*
 * Writes the first suitable receiver that enters the drop's trigger into its
 * ItemsReceiverAttribute. Whoever listens to that attribute carries out the handover.
 */
#include "economy/pickups/ItemInstanceReceiverController.h"

#include "economy/items/ItemAttributes.h"
#include "economy/items/ItemsReceiver.h"
#include "economy/pickups/ItemInstance.h"
#include "engine/Core.h"
#include "engine/physics/Collider.h"

namespace game {

REGISTER_TYPES(ItemInstanceReceiverController);

void ItemInstanceReceiverController::Describe(TypeBuilder<ItemInstanceReceiverController>& type)
{
    type.Field("_itemInstance", &ItemInstanceReceiverController::_itemInstance)
        .Field("_interractionMask", &ItemInstanceReceiverController::_interractionMask);
}

void ItemInstanceReceiverController::OnTriggerEnter(Collider& other)
{
    // A claimed drop ignores later contacts until it is disabled, and colliders on layers outside
    // the mask are turned away before the component lookup.
    if (_itemsReceiverAttribute->Value() || !_interractionMask.Contains(other.GetGameObject()->Layer()))
        return;
    if (const Ref<IItemsReceiver> receiver = other.GetComponent<IItemsReceiver>())
        _itemsReceiverAttribute->SetValue(receiver);
}

void ItemInstanceReceiverController::Awake()
{
    _itemsReceiverAttribute = _itemInstance->GetAttribute<VariablesTag, ItemsReceiverAttribute>();
}

void ItemInstanceReceiverController::OnDisable()
{
    // Frees the claim, so that the pooled drop can be claimed again on its next use.
    _itemsReceiverAttribute->SetValue(nullptr);
}

} // namespace game
