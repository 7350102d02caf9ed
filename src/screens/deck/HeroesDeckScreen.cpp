/*
 * Deals the upgrades that belong to units onto a fixed row of cards and opens a pop-up for the
 * card that is tapped. Refresh does the dealing, both on enabling and after each upgrade heard
 * while enabled. Construct has to come before the first enabling, because Refresh and the
 * subscriptions go through the manager.
 */
#include "screens/deck/HeroesDeckScreen.h"

#include "attributes/bag/Tag.h"
#include "battle/units/UnitAttributes.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "interface/views/DataContainers.h"
#include "screens/deck/DeckCardContainers.h"

namespace game {

REGISTER_TYPES(HeroesDeckScreen);

void HeroesDeckScreen::Describe(TypeBuilder<HeroesDeckScreen>& type)
{
    type.Field("_deckCardContainers", &HeroesDeckScreen::_deckCardContainers)
        .Field("_popUpCardContainer", &HeroesDeckScreen::_popUpCardContainer);
}

void HeroesDeckScreen::Construct(UpgradeManager& upgradeManager)
{
    _upgradeManager = &upgradeManager;
}

void HeroesDeckScreen::Refresh()
{
    std::size_t slot = 0;
    for (const std::string& key : _upgradeManager->GetUpgradesKeys()) {
        // A skipped key uses up no slot, so the cards stay packed: of three keys whose second has
        // no unit, the first and third land in slots 0 and 1.
        const Ref<UpgradeData> upgrade = _upgradeManager->GetUpgradeData(key);
        if (!upgrade || !upgrade->ContainAttribute<StaticsTag, UnitAttribute>())
            continue;
        if (slot == _deckCardContainers.size())
            throw Error("The deck has no slot left for \"{}\"", key);
        _deckCardContainers[slot++]->Initialize(upgrade);
    }
    // Cards left over are cleared as well, or they would keep the data of an earlier, longer deal.
    for (; slot < _deckCardContainers.size(); ++slot)
        _deckCardContainers[slot]->Initialize(nullptr);
}

void HeroesDeckScreen::Awake()
{
    _popUpCardContainer->SetActive(false);
}

void HeroesDeckScreen::OnEnable()
{
    // Upgrades made while the screen was disabled went unheard, so the cards are dealt afresh
    // here.
    Refresh();
    for (const Ref<DeckCardContainer>& card : _deckCardContainers)
        card->OnCardClickedEvent.Subscribe(this, &HeroesDeckScreen::OnCardClickedHandler);
    _upgradeManager->OnUpgraded.Subscribe(this, &HeroesDeckScreen::OnUpgradedHandler);
}

void HeroesDeckScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    for (const Ref<DeckCardContainer>& card : _deckCardContainers)
        card->OnCardClickedEvent.Unsubscribe(this, &HeroesDeckScreen::OnCardClickedHandler);
    _upgradeManager->OnUpgraded.Unsubscribe(this, &HeroesDeckScreen::OnUpgradedHandler);
}

void HeroesDeckScreen::OnCardClickedHandler(DeckCardContainer& card)
{
    // A card without an upgrade has nothing to open.
    if (!card.LastData())
        return;
    // The data goes in before the pop-up is shown, so that it does not open on the card tapped
    // before.
    _popUpCardContainer->Initialize(card.LastData());
    _popUpCardContainer->SetActive(true);
}

} // namespace game
