/*
 * Picks the view listed for an offer's type and has the assets manager create it under a given
 * parent. The overload with a layer finds that layer's container and hands over to the other one.
 */
#include "screens/offers/ExpandableOfferViewsFactory.h"

#include "economy/offers/OfferAttributes.h"
#include "frame/assets/AssetsManager.h"
#include "interface/elements/UiManager.h"

namespace game {

REGISTER_TYPES(ExpandableOfferViewsFactory);

void ExpandableOfferViewsFactory::Describe(TypeBuilder<ExpandableOfferViewsFactory>& type)
{
    type.Field("_views", &ExpandableOfferViewsFactory::_views);
}

void ExpandableOfferViewsFactory::Construct(AssetsManager& assetsManager, UiManager& uiManager)
{
    _assetsManager = &assetsManager;
    _uiManager = &uiManager;
}

ExpandableOfferViewsFactory::View ExpandableOfferViewsFactory::Get(Ref<OfferTypeAttribute> offerTypeAttribute,
                                                                   Ref<Transform> transform)
{
    const Type& offerType = offerTypeAttribute->GetType();
    auto entry = _views.find(&offerType);
    // The exact class is looked up first, because a base of it may stand earlier in the list and
    // would win a plain IsA search. Among bases the order of the list decides.
    if (entry == _views.end())
        entry = std::ranges::find_if(_views, [&](const auto& it) { return offerType.IsA(*it.first); });
    if (entry == _views.end())
        return View::Done(nullptr);
    return _assetsManager->GetAsset<AbstractOfferContainer>(entry->second, transform);
}

ExpandableOfferViewsFactory::View ExpandableOfferViewsFactory::Get(Ref<OfferTypeAttribute> offerTypeAttribute,
                                                                   int layerOrder)
{
    return Get(offerTypeAttribute, _uiManager->GetUiContainer(layerOrder)->GetTransform());
}

} // namespace game
