#pragma once

#include "frame/assets/AssetContracts.h"
#include "frame/factories/FactoriesConfig.h"
#include "screens/offers/OfferContainers.h"

namespace game {

class AssetsManager;
class OfferTypeAttribute;
class UiManager;

/// Spawns the detailed view of an offer, by the class of the offer's type.
class ExpandableOfferViewsFactory : public AbstractFactoryConfig {
public:
    using View = Async<Ref<AbstractOfferContainer>>;

    static void Describe(TypeBuilder<ExpandableOfferViewsFactory>& type);
    void Construct(AssetsManager& assetsManager, UiManager& uiManager);

    /// The view of that very class, or else the first one listed for a base of it, or else null.
    View Get(Ref<OfferTypeAttribute> offerTypeAttribute, Ref<Transform> transform);
    View Get(Ref<OfferTypeAttribute> offerTypeAttribute, int layerOrder);
    void Release(Ref<AbstractOfferContainer> offerView) { offerView->Release(); }

private:
    OrderedMap<const Type*, std::shared_ptr<AddressableInstantiateContract<AbstractOfferContainer>>> _views;
    AssetsManager* _assetsManager = nullptr;
    UiManager* _uiManager = nullptr;
};

} // namespace game
