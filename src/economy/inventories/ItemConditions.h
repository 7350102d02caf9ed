#pragma once

#include "attributes/conditions/ValueCondition.h"
#include "engine/async/Async.h"

namespace game {

class AmountAttribute;
class IItemsContainer;
class InventoriesManager;

/// Holds from the moment that a container has enough of an item.
class ItemHoldingCondition : public Condition {
public:
    static void Describe(TypeBuilder<ItemHoldingCondition>& type);

    bool IsSatisfying() const override;
    void Initialize() override;

protected:
    void Satisfy() override;

    template <class T>
    std::shared_ptr<T> CopyGoal() const
    {
        std::shared_ptr<T> copy = CopyFlags<T>();
        copy->_itemId = _itemId;
        copy->_itemAmount = _itemAmount;
        return copy;
    }

    Ref<IItemsContainer> _itemsContainer;

private:
    void WatchAmount();
    void OnItemAdded(const std::string& containerId, const std::string& itemId, int amount);

    std::string _itemId;
    int _itemAmount = 0;
    Ref<AmountAttribute> _amountAttribute;
};

/// Watches a container in the scene.
class ContainItemCondition : public ItemHoldingCondition {
public:
    static void Describe(TypeBuilder<ContainItemCondition>& type);

    std::shared_ptr<Condition> CopyInstance() const override;
};

/// Watches the default inventory.
class InventoryContainItemCondition : public ItemHoldingCondition {
public:
    void Construct(InventoriesManager& inventoriesManager);

    std::shared_ptr<Condition> CopyInstance() const override { return CopyGoal<InventoryContainItemCondition>(); }
};

/// Counts the units of an item gained from now on, in any inventory, whatever is spent meanwhile.
class GetItemsCountCondition : public BiggerOrEqualCondition<int> {
public:
    static void Describe(TypeBuilder<GetItemsCountCondition>& type);
    void Construct(InventoriesManager& inventoriesManager) { _inventoriesManager = &inventoriesManager; }

    void Initialize() override;
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void Satisfy() override;
    Async<> Listen();
    void OnItemAdded(const std::string& inventoryId, const std::string& itemId, int amount);

    std::string _itemID;
    InventoriesManager* _inventoriesManager = nullptr;
};

} // namespace game
