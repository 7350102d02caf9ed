#pragma once

#include "interface/views/DataContainers.h"

namespace game {

class Button;
class ExpandableOfferViewsFactory;
class FactoriesManager;
class OfferData;
class OffersManager;

/// Shows an offer with its price and reward. Any other record leaves it as it was.
class AbstractOfferContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<AbstractOfferContainer>& type);

    void Initialize(Ref<IData> data) override;

    Event<Ref<OfferData>> OnOfferConfirmed;
    Event<Ref<OfferData>> OnOfferRejected;

protected:
    AbstractOfferContainer() = default;

    /// Null until one is bound.
    Ref<OfferData> ShownOffer() const;

private:
    Ref<AbstractDataView> _priceDataView;
    Ref<AbstractDataView> _rewardDataView;
};

/// An offer with a button to take it and one to turn it down, both optional. It only reports the answer.
class SimpleOfferContainer : public AbstractOfferContainer {
public:
    static void Describe(TypeBuilder<SimpleOfferContainer>& type);

    virtual void HandleConfirmButtonClick();
    virtual void HandleRejectButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> _confirmButton;
    Ref<Button> _rejectButton;
};

/// Sells its own offer, and hides once it is bought.
class ShopOfferContainer : public SimpleOfferContainer {
public:
    static void Describe(TypeBuilder<ShopOfferContainer>& type);
    void Construct(OffersManager& offersManager) { _offersManager = &offersManager; }

    void HandleConfirmButtonClick() override;

protected:
    void OnEnable() override;

private:
    Async<> Buy();

    Ref<GameObject> _container;
    std::shared_ptr<OfferData> _offerData;
    OffersManager* _offersManager = nullptr;
};

/// A button that opens the detailed view of an offer, and passes on the answer given there.
class ExpandableOfferContainer : public AbstractOfferContainer {
public:
    static void Describe(TypeBuilder<ExpandableOfferContainer>& type);
    void Construct(FactoriesManager& factoriesManager);

    Async<> HandleButtonClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAbstractOfferPurchasing(Ref<OfferData> offer);
    void HandleAbstractOfferRejecting(Ref<OfferData> offer);
    void CloseView();

    Ref<Button> _button;
    int _layerIndex = 0;
    Ref<AbstractOfferContainer> _abstractOfferScreen;
    Ref<ExpandableOfferViewsFactory> _viewsFactory;
};

/// A shop offer that is confirmed in the detailed view which its expandable button opens.
class DetailedShopOfferContainer : public ShopOfferContainer {
public:
    static void Describe(TypeBuilder<DetailedShopOfferContainer>& type);

private:
    void Awake() override;

    Ref<ExpandableOfferContainer> _expandable;
};

/// The window of the shop.
class ShopScreen : public AbstractScreen {};

} // namespace game
