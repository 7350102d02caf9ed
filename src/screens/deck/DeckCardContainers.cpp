/*
 * Binds deck cards to upgrade data and lets the pop-up card buy the upgrade it shows. Initialize
 * fills a card and tells the badge controller which upgrade to watch; the pop-up's button goes
 * through UpgradeManager and, on success, initializes the card again.
 */
#include "screens/deck/DeckCardContainers.h"

#include "attributes/bag/AttributableIds.h"
#include "economy/purchases/Prices.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/data/IData.h"
#include "interface/buttons/Button.h"
#include "screens/upgrades/UpgradeBadges.h"
#include "screens/upgrades/UpgradePrices.h"

namespace game {

REGISTER_TYPES(DeckCardContainer, DeckCardPopUpContainer);

void DeckCardContainer::Describe(TypeBuilder<DeckCardContainer>& type)
{
    type.Field("_heroView", &DeckCardContainer::_heroView)
        .Field("_deckUpgradesAvailableController", &DeckCardContainer::_deckUpgradesAvailableController);
}

void DeckCardPopUpContainer::Describe(TypeBuilder<DeckCardPopUpContainer>& type)
{
    type.Field("_upgradeButton", &DeckCardPopUpContainer::_upgradeButton)
        .Field("_upgradeParticles", &DeckCardPopUpContainer::_upgradeParticles);
}

void DeckCardPopUpContainer::Construct(UpgradeManager& upgradeManager)
{
    _upgradeManager = &upgradeManager;
}

void DeckCardContainer::Initialize(Ref<IData> data)
{
    // Null data hides the hero view and returns, so the data and the badge id set before stay as
    // they were.
    _heroView->SetActive(data != nullptr);
    if (!data)
        return;
    BaseDataContainer::Initialize(data);
    _deckUpgradesAvailableController->SetUpgradesId({IdOf(*Cast<UpgradeData>(data))});
}

void DeckCardContainer::PointerClick(const InputData& data)
{
    // Subscribers hear of the click before the base class handles it.
    OnCardClickedEvent.Raise(*this);
    BaseDataContainer::PointerClick(data);
}

void DeckCardPopUpContainer::OnEnable()
{
    _upgradeButton->OnButtonClick.Subscribe(this, &DeckCardPopUpContainer::OnUpgradeHandler);
}

void DeckCardPopUpContainer::OnDisable()
{
    BaseDataContainer::OnDisable();
    _upgradeButton->OnButtonClick.Unsubscribe(this, &DeckCardPopUpContainer::OnUpgradeHandler);
}

Async<> DeckCardPopUpContainer::OnUpgradeHandler()
{
    // A second tap during the awaited upgrade finds the flag already set and leaves. The Finally
    // is created after this check, so the rejected call does not clear the flag of the running
    // one.
    if (std::exchange(_upgrading, true))
        co_return;
    const Finally done(this, [this] { _upgrading = false; });
    // Kept across the await, so the card is refreshed with the upgrade that was paid for.
    const Ref<UpgradeData> upgrade = Cast<UpgradeData>(LastData());
    if (co_await _upgradeManager->TryUpgrade(IdOf(*upgrade), DeckUpgradePrice(*upgrade, *_upgradeManager))) {
        _upgradeParticles->Restart();
        Initialize(upgrade);
    }
}

} // namespace game
