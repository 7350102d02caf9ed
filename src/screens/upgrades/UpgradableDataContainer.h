#pragma once

#include "interface/views/DataContainers.h"

namespace game {

class Button;
class IData;
class InventoriesManager;
class ItemsManager;
class UpgradeManager;

/// The buy button of one upgrade. It is given the upgrade's item, and gives its views the present price.
class UpgradableDataContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<UpgradableDataContainer>& type);
    void Construct(UpgradeManager& upgradeManager, ItemsManager& itemsManager, InventoriesManager& inventoriesManager);
    void Initialize(Ref<IData> data) override;

protected:
    virtual Async<> HandleUpgradeButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnItemChangedHandler(const std::string& inventoryId, const std::string& itemId, int amount);

    std::string _key;
    std::string _itemId;
    Ref<Button> _upgradeButton;
    UpgradeManager* _upgradeManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
};

} // namespace game
