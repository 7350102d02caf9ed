/*
 * Binds a shop button to a case offer, sells it on a tap, and opens the case screen with the
 * reward. Binding asks the offers manager whether the offer can be taken and shows either it or
 * its alternative. The main offer is remembered in both cases, so each executed offer leads to a
 * new check from the same starting point. A tap sells whichever offer is shown, but the case
 * itself is read from the main offer.
 */
#include "screens/cases/CaseShopButtonContainer.h"

#include "economy/cases/CaseRewardHandler.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/offers/OfferAttributes.h"
#include "economy/offers/OffersManager.h"
#include "engine/Core.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "screens/cases/OpenCaseScreen.h"

namespace game {
namespace {

constexpr int kCaseScreenLayer = 9;

} // namespace

REGISTER_TYPES(CaseShopButtonContainer);

void CaseShopButtonContainer::Describe(TypeBuilder<CaseShopButtonContainer>& type)
{
    type.Field("_button", &CaseShopButtonContainer::_button).Field("_offerData", &CaseShopButtonContainer::_offerData);
}

void CaseShopButtonContainer::Construct(OffersManager& offersManager, UiManager& uiManager,
                                        InventoriesManager& inventoriesManager)
{
    _offersManager = &offersManager;
    _uiManager = &uiManager;
    _inventoriesManager = &inventoriesManager;
}

void CaseShopButtonContainer::Initialize(Ref<IData> data)
{
    // Binding waits for the check, so the button may show its former offer for a while after this
    // returns.
    if (const Ref<OfferData> offer = Cast<OfferData>(data))
        Bind(offer).Forget();
}

void CaseShopButtonContainer::OnEnable()
{
    SimpleOfferContainer::OnEnable();
    // Starts from the offer set in the field; later changes arrive through Rebind.
    Initialize(_offerData);
    _button->OnPointerUp.Subscribe(this, &CaseShopButtonContainer::HandleButtonClick);
    _offersManager->OnOfferExecuted.Subscribe(this, &CaseShopButtonContainer::Rebind);
}

void CaseShopButtonContainer::OnDisable()
{
    SimpleOfferContainer::OnDisable();
    if (_button)
        _button->OnPointerUp.UnsubscribeAll(this);
    if (_offersManager)
        _offersManager->OnOfferExecuted.UnsubscribeAll(this);
}

/// A sale may have used the offer up, or the coins that it takes.
void CaseShopButtonContainer::Rebind()
{
    // Passes the main offer even while the alternative is shown, so the button can return to it
    // once it can be taken again.
    Initialize(_lastOffer);
}

Async<> CaseShopButtonContainer::Bind(Ref<OfferData> offer)
{
    // An offer without an alternative is refused even if it could be taken now, so the error does
    // not wait for the day the alternative is needed.
    const Ref<OfferData> alternative = offer->GetValueOr<StaticsTag, AlternativeOfferAttribute>();
    if (!alternative)
        throw Error("The case offer {} has no alternative", offer->UniqueId());
    const bool canBeTaken = co_await _offersManager->CheckExecution(offer);
    _lastOffer = offer;
    // If the check fails, the base shows the alternative while _lastOffer still holds the main
    // offer.
    SimpleOfferContainer::Initialize(canBeTaken ? offer : alternative);
}

void CaseShopButtonContainer::HandleButtonClick()
{
    if (IsInteractable() && ShownOffer())
        ExecuteOffer(ShownOffer()).Forget();
}

Async<> CaseShopButtonContainer::ExecuteOffer(Ref<OfferData> offer)
{
    // The screen takes some frames to load, and a second tap in that time must not buy again.
    if (_isSelling || _uiManager->ContainsUiElement<OpenCaseScreen>())
        co_return;
    _isSelling = true;
    // Clears the flag on every way out: a refused sale, an error or the screen being shown. From
    // then on the open screen itself blocks a further sale.
    const Finally endSale(this, [this] { _isSelling = false; });

    if (!co_await _offersManager->TryExecute(offer))
        co_return;
    // The alternative is another way to pay for the same case, so the status comes from the main
    // offer whichever was executed.
    const auto status = Share(Cast<CaseRewardStatus>(_offersManager->GetRewardStatus(*_lastOffer)));
    if (!status)
        throw Error("The offer {} does not sell a case", _lastOffer->UniqueId());
    const Ref<OpenCaseScreen> screen = co_await _uiManager->ShowUiElement<OpenCaseScreen>(kCaseScreenLayer);
    screen->Initialize(status);
}

} // namespace game
