/*
 * Holds three sample components that do not depend on each other. CasesDropTester keeps its
 * managers and a view of the drop weights, GetMoneyHandler turns the release of a button into a
 * currency shower, and InventoryCreator builds slots and then loads a view into each. The last two
 * begin their work in OnEnable, so their fields have to be set by then.
 */
#include "devtools/samples/EconomyTesters.h"

#include "devtools/cheats/CurrencyShower.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemsManager.h"
#include "engine/ui/RectTransform.h"
#include "frame/assets/AssetsManager.h"
#include "interface/buttons/Button.h"
#include "interface/views/DataContainers.h"

namespace game {

REGISTER_TYPES(CasesDropTester, GetMoneyHandler, InventoryCreator);

void CasesDropTester::Describe(TypeBuilder<CasesDropTester>& type)
{
    type.Field("_rewards", &CasesDropTester::_rewards);
}

void CasesDropTester::Construct(CasesManager& casesManager, ItemsManager& itemsManager)
{
    _casesManager = &casesManager;
    _itemsManager = &itemsManager;
    // This points at the manager's own weights and copies nothing, so the manager has to outlive
    // it.
    _dropCandidates = &casesManager.DropWeights();
}

void GetMoneyHandler::Describe(TypeBuilder<GetMoneyHandler>& type)
{
    type.Field("_button", &GetMoneyHandler::_button)
        .Field("_itemId", &GetMoneyHandler::_itemId)
        .Field("_value", &GetMoneyHandler::_value);
}

void GetMoneyHandler::OnEnable()
{
    _button->OnPointerUp.Subscribe(this, &GetMoneyHandler::PointerUpHundle);
}

void GetMoneyHandler::OnDisable()
{
    // Undoes the subscription made in OnEnable, so that a disabled handler no longer answers the
    // button.
    _button->OnPointerUp.UnsubscribeAll(this);
}

void GetMoneyHandler::PointerUpHundle()
{
    // Nothing waits for the shower, so releases in quick succession run side by side, each
    // granting its full amount.
    ShowerCurrency(_inventoriesManager, _itemId, _value, GetTransform()).Forget();
}

void InventoryCreator::Describe(TypeBuilder<InventoryCreator>& type)
{
    type.Field("_inventoryCount", &InventoryCreator::_inventoryCount)
        .Field("_slotSize", &InventoryCreator::_slotSize)
        .Field("_inventoryContainer", &InventoryCreator::_inventoryContainer)
        .Field("_viewContract", &InventoryCreator::_viewContract)
        .Field("_slots", &InventoryCreator::_slots);
}

void InventoryCreator::OnEnable()
{
    // With five slots wanted and five held, enabling again builds none and goes straight to the
    // views.
    if (std::ssize(_slots) != _inventoryCount)
        CreateSlots();
    CreateViews().Forget();
}

void InventoryCreator::CreateSlots()
{
    for (int number = 1; number <= _inventoryCount; ++number) {
        const Ref<GameObject> slot =
            GameObject::Create(fmt::format("Slot {}", number), _inventoryContainer, &TypeOf<RectTransform>());
        AsRect(slot->GetTransform())->SetSize(_slotSize);
        _slots.push_back(slot->AddComponent<DataContainerSlot>());
    }
}

Async<> InventoryCreator::CreateViews()
{
    // Walks a copy, because the list could change during a wait and break the iteration.
    for (const Ref<DataContainerSlot>& slot : std::vector(_slots)) {
        // Each load is awaited before the next begins, so the views fill the slots in order.
        const auto view = co_await _assetsManager->GetAsset<BaseDataContainer>(_viewContract, slot->GetTransform());
        view->GetTransform()->SetLocalPosition({});
        slot->SetContainedView(view);
    }
}

} // namespace game
