#pragma once

#include "screens/offers/OfferContainers.h"

namespace game {

class InventoriesManager;
class UiManager;

/// Sells a case and shows it being opened. While its offer cannot be taken it sells the offer's alternative.
class CaseShopButtonContainer : public SimpleOfferContainer {
public:
    static void Describe(TypeBuilder<CaseShopButtonContainer>& type);
    void Construct(OffersManager& offersManager, UiManager& uiManager, InventoriesManager& inventoriesManager);

    void Initialize(Ref<IData> data) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Rebind();
    Async<> Bind(Ref<OfferData> offer);
    void HandleButtonClick();
    Async<> ExecuteOffer(Ref<OfferData> offer);

    Ref<Button> _button;
    std::shared_ptr<OfferData> _offerData;
    Ref<OffersManager> _offersManager;
    UiManager* _uiManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    Ref<OfferData> _lastOffer;
    bool _isSelling = false;
};

} // namespace game
