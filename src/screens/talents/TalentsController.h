#pragma once

#include "interface/elements/UiElement.h"
#include "interface/pointer/InputData.h"
#include "screens/talents/UpgradablePerkContainer.h"

#include <array>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

class Button;
class ItemData;
class ItemsManager;
class TalentsManager;
class UiManager;
class UpgradeManager;
class UpgradesProgressbarController;

/// The talent path: four talents on a strip, two to a page, which turns when its second talent is reached.
class TalentsController : public UiElement {
public:
    static void Describe(TypeBuilder<TalentsController>& type);
    void Construct(UiManager& uiManager, TalentsManager& talentsManager, ItemsManager& itemsManager,
                   UpgradeManager& upgradeManager);

    bool IsInitialized() const { return _isInitialized; }
    void ResetToDefaults() { ResetSkillsContainersView(); }
    void PointerClick(const InputData& data) override;

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    Async<> Open();
    Async<> LoadButtons();
    void FinishInterruptedPageTurn();
    /// After a page turn: the talents of the new page, with its padding left empty.
    void UpdateActualData();
    void UpdateContainers();
    void ResetSkillsContainersView();
    void OnPerkClickedHandler(UpgradablePerkContainer& slot);
    std::string Explain(const ItemData& talent, int level) const;
    void HandleMovementUpdate(const std::string& key);
    Async<> HandleContainersUpdate(std::string talentId);
    Async<> TurnPage();

    std::vector<Ref<Transform>> _containersParents;
    Ref<UpgradesProgressbarController> _progressBar;
    Ref<Button> _upgradeButton;
    Ref<RectTransform> _mainContainer2; // the second page
    Ref<GameObject> _infoPanel;
    Ref<Text> _infoPanelName;
    Ref<Text> _infoPanelDescription;
    std::vector<Ref<UpgradablePerkContainer>> _perkContainers;
    std::array<Ref<ItemData>, UpgradablePerkContainer::kSlotCount> _actualData; // what each slot shows, if anything
    bool _isInitialized = false;
    bool _isLoaded = false;
    UiManager* _uiManager = nullptr;
    TalentsManager* _talentsManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    UpgradeManager* _upgradeManager = nullptr;
};

} // namespace game
