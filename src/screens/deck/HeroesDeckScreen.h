#pragma once

#include "interface/elements/UiElement.h"

namespace game {

class BaseDataContainer;
class DeckCardContainer;
class UpgradeManager;

/// The deck: a card for each unit upgrade that the player owns. A tap on one opens its pop-up.
class HeroesDeckScreen : public AbstractScreen {
public:
    static void Describe(TypeBuilder<HeroesDeckScreen>& type);
    void Construct(UpgradeManager& upgradeManager);
    void Refresh();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCardClickedHandler(DeckCardContainer& card);
    void OnUpgradedHandler(const std::string&) { Refresh(); }

    std::vector<Ref<DeckCardContainer>> _deckCardContainers;
    Ref<BaseDataContainer> _popUpCardContainer;
    UpgradeManager* _upgradeManager = nullptr;
};

} // namespace game
