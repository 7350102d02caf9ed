/*
 * Turns levels and prices into text, colour and visibility. The level view reads the level by the
 * record's id. The price view accepts item prices, asks whether each can be paid and applies the
 * answer to its texts and objects once it arrives.
 */
#include "screens/upgrades/UpgradeViews.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/bag/IAttributable.h"
#include "economy/purchases/Prices.h"
#include "economy/purchases/PurchasesManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/ui/Text.h"
#include "frame/data/IData.h"

namespace game {

REGISTER_TYPES(UpgradeLevelAttributableView, CanUpgradeView);

void UpgradeLevelAttributableView::Describe(TypeBuilder<UpgradeLevelAttributableView>& type)
{
    type.Field("_nameText", &UpgradeLevelAttributableView::_nameText)
        .Field("_prefix", &UpgradeLevelAttributableView::_prefix);
}

void UpgradeLevelAttributableView::Construct(UpgradeManager& upgradeManager)
{
    _upgradeManager = &upgradeManager;
}

void CanUpgradeView::Describe(TypeBuilder<CanUpgradeView>& type)
{
    type.Field("_upgradeTexts", &CanUpgradeView::_upgradeTexts)
        .Field("_sceneObjects", &CanUpgradeView::_sceneObjects)
        .Field("_defaultColor", &CanUpgradeView::_defaultColor)
        .Field("_cantUpgradeColor", &CanUpgradeView::_cantUpgradeColor);
}

void CanUpgradeView::Construct(PurchasesManager& purchasesManager)
{
    _purchasesManager = &purchasesManager;
}

std::string WithGain(int value, int gain)
{
    // The colour tag is left open, so anything appended to the result would turn green too.
    // WithGain(110, 11) shows 110 and a green +11.
    return fmt::format("{} <color=#00FF26>+{}", value, gain);
}

void UpgradeLevelAttributableView::Show(const IAttributable& bag)
{
    // No space is added between the two, so a prefix that wants one must end with it.
    _nameText->SetText(fmt::format("{}{}", _prefix, _upgradeManager->GetUpgradeLevel(IdOf(bag))));
}

void CanUpgradeView::Initialize(Ref<IData> data)
{
    // Data of any other kind is ignored and not remembered, which leaves the view as it was.
    if (const Ref<ItemPrice> price = Cast<ItemPrice>(data)) {
        SetLastData(data);
        // Show takes the price by value as a shared pointer, so the price outlives the wait even
        // if the caller drops it.
        Show(Share(price)).Forget();
    }
}

Async<> CanUpgradeView::Show(std::shared_ptr<ItemPrice> price)
{
    const bool canPay = co_await _purchasesManager->CanPurchase(price);
    for (const Ref<Text>& text : _upgradeTexts)
        text->SetColor(canPay ? _defaultColor : _cantUpgradeColor);
    for (const Ref<GameObject>& object : _sceneObjects)
        object->SetActive(canPay);
}

} // namespace game
