/*
 * Declares three scene components for trying out the economy by hand: one exposes drop tables, one
 * pays out on a button, one fills a container with slots and views. They receive their managers
 * through Construct and hold them as plain pointers, so the managers must outlive the components.
 */
#pragma once

#include "economy/cases/CasesManager.h"
#include "engine/Core.h"
#include "frame/assets/AssetContracts.h"

namespace game {

class AssetsManager;
class BaseDataContainer;
class Button;
class DataContainerSlot;
class InventoriesManager;
class ItemsManager;

/// Lays open the cases' live drop tables.
class CasesDropTester : public Component {
public:
    static void Describe(TypeBuilder<CasesDropTester>& type);
    void Construct(CasesManager& casesManager, ItemsManager& itemsManager);

    // Dereferences the pointer without a test, so it may be called only once _dropCandidates has
    // been set.
    const CasesManager::DropTables& DropCandidates() const { return *_dropCandidates; }

private:
    std::vector<std::string> _rewards;
    // Not owned, and const: a reader sees the tables but cannot change a counter through it.
    const CasesManager::DropTables* _dropCandidates = nullptr;
    CasesManager* _casesManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
};

/// Pays out a currency whenever a button is let go.
class GetMoneyHandler : public Component {
public:
    static void Describe(TypeBuilder<GetMoneyHandler>& type);
    void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void PointerUpHundle();

    Ref<Button> _button;
    std::string _itemId;
    int _value = 0;
    InventoriesManager* _inventoriesManager = nullptr;
};

/// Lays out a number of slots and puts a fresh view in each.
class InventoryCreator : public Component {
public:
    static void Describe(TypeBuilder<InventoryCreator>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    void OnEnable() override;
    void CreateSlots();
    // Being asynchronous, it may still be running after its caller has gone on, while CreateSlots
    // is done when it returns.
    Async<> CreateViews();

    int _inventoryCount = 0;
    Vector2 _slotSize{};
    Ref<Transform> _inventoryContainer;
    std::shared_ptr<AddressableInstantiateContract<BaseDataContainer>> _viewContract;
    std::vector<Ref<DataContainerSlot>> _slots;
    AssetsManager* _assetsManager = nullptr;
};

} // namespace game
