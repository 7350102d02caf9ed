/*
 * Shows offers and carries the player's answer to them. A click raises an event with the bound
 * offer; the shop container also buys its offer and hides once that succeeds. The expandable
 * container opens a second container as a detailed view, listens to its events and raises them
 * again as its own. The detailed shop container joins the two: a confirmation in the opened view
 * ends in the shop's purchase.
 */
#include "screens/offers/OfferContainers.h"

#include "economy/offers/OfferAttributes.h"
#include "economy/offers/OffersManager.h"
#include "engine/Core.h"
#include "frame/factories/FactoriesManager.h"
#include "interface/buttons/ButtonClicks.h"
#include "screens/offers/ExpandableOfferViewsFactory.h"

namespace game {

REGISTER_TYPES(AbstractOfferContainer, SimpleOfferContainer, ShopOfferContainer, ExpandableOfferContainer,
               DetailedShopOfferContainer, ShopScreen);

void AbstractOfferContainer::Describe(TypeBuilder<AbstractOfferContainer>& type)
{
    type.Field("_priceDataView", &AbstractOfferContainer::_priceDataView)
        .Field("_rewardDataView", &AbstractOfferContainer::_rewardDataView);
}

void AbstractOfferContainer::Initialize(Ref<IData> data)
{
    const Ref<OfferData> offer = Cast<OfferData>(data);
    // Tested before the base class gets the record, so a refused one does not replace the bound
    // offer.
    if (!offer)
        return;
    BaseDataContainer::Initialize(data);
    if (_priceDataView)
        _priceDataView->Initialize(offer->Price());
    if (_rewardDataView)
        _rewardDataView->Initialize(offer->Reward());
}

Ref<OfferData> AbstractOfferContainer::ShownOffer() const
{
    return Cast<OfferData>(LastData());
}

void SimpleOfferContainer::Describe(TypeBuilder<SimpleOfferContainer>& type)
{
    type.Field("_confirmButton", &SimpleOfferContainer::_confirmButton)
        .Field("_rejectButton", &SimpleOfferContainer::_rejectButton);
}

void SimpleOfferContainer::HandleConfirmButtonClick()
{
    // With no offer bound the click is dropped, so listeners are not handed a null offer.
    if (const Ref<OfferData> offer = ShownOffer())
        OnOfferConfirmed.Raise(offer);
}

void SimpleOfferContainer::HandleRejectButtonClick()
{
    if (const Ref<OfferData> offer = ShownOffer())
        OnOfferRejected.Raise(offer);
}

void SimpleOfferContainer::OnEnable()
{
    ListenToClicks(_confirmButton, this, &SimpleOfferContainer::HandleConfirmButtonClick);
    ListenToClicks(_rejectButton, this, &SimpleOfferContainer::HandleRejectButtonClick);
}

void SimpleOfferContainer::OnDisable()
{
    AbstractOfferContainer::OnDisable();
    IgnoreClicks(this, {_confirmButton, _rejectButton});
}

void ShopOfferContainer::Describe(TypeBuilder<ShopOfferContainer>& type)
{
    type.Field("_container", &ShopOfferContainer::_container).Field("_offerData", &ShopOfferContainer::_offerData);
}

void ShopOfferContainer::HandleConfirmButtonClick()
{
    // Listeners hear of the confirmation before the purchase is tried, so the event does not mean
    // that it went through.
    SimpleOfferContainer::HandleConfirmButtonClick();
    Buy().Forget();
}

void ShopOfferContainer::OnEnable()
{
    SimpleOfferContainer::OnEnable();
    // An offer already executed is hidden without being bound.
    if (_offersManager->CheckExecution(Ref(_offerData)->UniqueId()))
        _container->SetActive(false);
    else
        Initialize(_offerData);
}

Async<> ShopOfferContainer::Buy()
{
    // If the purchase fails the container stays up and the player can try again.
    if (co_await _offersManager->TryExecute(_offerData))
        _container->SetActive(false);
}

void ExpandableOfferContainer::Describe(TypeBuilder<ExpandableOfferContainer>& type)
{
    type.Field("_button", &ExpandableOfferContainer::_button)
        .Field("_layerIndex", &ExpandableOfferContainer::_layerIndex);
}

void ExpandableOfferContainer::Construct(FactoriesManager& factoriesManager)
{
    _viewsFactory = factoriesManager.GetFactory<ExpandableOfferViewsFactory>();
}

Async<> ExpandableOfferContainer::HandleButtonClick()
{
    // Read once before the wait, so the view gets the offer that was clicked even if this
    // container is bound to another meanwhile.
    const Ref<OfferData> offer = ShownOffer();
    const Ref<OfferTypeAttribute> offerType = offer ? offer->GetAttribute<StaticsTag, OfferTypeAttribute>() : nullptr;
    if (!offerType)
        co_return;

    // Blocks clicks while the view loads. A second load would overwrite _abstractOfferScreen, and
    // the view it held would never be released.
    _button->SetIsInteractable(false);
    _abstractOfferScreen = co_await _viewsFactory->Get(offerType, _layerIndex);
    // Comes before the null test, so the button works again even when no view is listed for the
    // type.
    _button->SetIsInteractable(true);
    if (!_abstractOfferScreen)
        co_return;

    _abstractOfferScreen->Initialize(offer);
    _abstractOfferScreen->OnOfferConfirmed.Subscribe(this, &ExpandableOfferContainer::HandleAbstractOfferPurchasing);
    _abstractOfferScreen->OnOfferRejected.Subscribe(this, &ExpandableOfferContainer::HandleAbstractOfferRejecting);
}

void ExpandableOfferContainer::OnEnable()
{
    ListenToClicks(_button, this, &ExpandableOfferContainer::HandleButtonClick);
}

void ExpandableOfferContainer::OnDisable()
{
    AbstractOfferContainer::OnDisable();
    IgnoreClicks(this, {_button});
    CloseView(); // nobody would be left to close it
}

void ExpandableOfferContainer::HandleAbstractOfferPurchasing(Ref<OfferData> offer)
{
    // Closed before the event is raised: if a listener disables this container, the CloseView in
    // OnDisable finds nothing left to do. The offer is held by the parameter, not by the view.
    CloseView();
    OnOfferConfirmed.Raise(offer);
}

void ExpandableOfferContainer::HandleAbstractOfferRejecting(Ref<OfferData> offer)
{
    CloseView();
    OnOfferRejected.Raise(offer);
}

void ExpandableOfferContainer::CloseView()
{
    // Emptying the field first makes a repeated call harmless. The handlers must come off before
    // the view is given back by Release.
    if (const Ref<AbstractOfferContainer> view = std::exchange(_abstractOfferScreen, nullptr)) {
        view->OnOfferConfirmed.UnsubscribeAll(this);
        view->OnOfferRejected.UnsubscribeAll(this);
        view->Release();
    }
}

void DetailedShopOfferContainer::Describe(TypeBuilder<DetailedShopOfferContainer>& type)
{
    type.Field("_expandable", &DetailedShopOfferContainer::_expandable);
}

void DetailedShopOfferContainer::Awake()
{
    _views.push_back(_expandable);
    // The handler takes no offer, so the one carried by the event is ignored and the shop buys its
    // own _offerData.
    _expandable->OnOfferConfirmed.Subscribe(this, &DetailedShopOfferContainer::HandleConfirmButtonClick);
}

} // namespace game
