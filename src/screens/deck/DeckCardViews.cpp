/*
 * Fills the texts of a deck card from an attribute bag: the damage of its unit at the current
 * level, and the price of the next one. Both views get their managers in Construct, which has to
 * run before Show, since Show works through them. The amounts are written at once, while the
 * colour of the price follows later, when the purchase check has answered.
 */
#include "screens/deck/DeckCardViews.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/bag/IAttributable.h"
#include "attributes/bag/Tag.h"
#include "attributes/values/Characteristics.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitData.h"
#include "battle/units/UnitsManager.h"
#include "economy/purchases/Prices.h"
#include "economy/purchases/PurchasesManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "engine/render/Batcher.h"
#include "engine/ui/Text.h"
#include "screens/upgrades/UpgradePrices.h"
#include "screens/upgrades/UpgradeViews.h"

namespace game {

REGISTER_TYPES(DeckCardDamageView, DeckCardUpgradePriceView);

void DeckCardDamageView::Describe(TypeBuilder<DeckCardDamageView>& type)
{
    type.Field("_damageText", &DeckCardDamageView::_damageText);
}

void DeckCardDamageView::Construct(UnitsManager& unitsManager, UpgradeManager& upgradeManager)
{
    _unitsManager = &unitsManager;
    _upgradeManager = &upgradeManager;
}

void DeckCardUpgradePriceView::Describe(TypeBuilder<DeckCardUpgradePriceView>& type)
{
    type.Field("_priceText", &DeckCardUpgradePriceView::_priceText)
        .Field("_statNameText", &DeckCardUpgradePriceView::_statNameText)
        .Field("_flash", &DeckCardUpgradePriceView::_flash);
}

void DeckCardUpgradePriceView::Construct(UpgradeManager& upgradeManager, PurchasesManager& purchasesManager)
{
    _upgradeManager = &upgradeManager;
    _purchasesManager = &purchasesManager;
}

void DeckCardDamageView::Show(const IAttributable& bag)
{
    const Ref<UnitData> unit = _unitsManager->GetUnitData(bag.GetAttribute<StaticsTag, UnitAttribute>()->Value());
    const float damage = unit->GetAttribute<CharacteristicsTag, DamageAttribute>()->Value();
    // The step is a share of the base damage, so levels add up evenly instead of compounding, and
    // level 1 adds nothing. With damage 50 and a step of 0.15 the gain is 7.5; level 3 gives 50 +
    // 7.5 * 2 = 65. The casts cut fractions off, so the texts get 65 and 7.
    const float gain = damage * bag.GetAttribute<StaticsTag, DamageStepPercentAttribute>()->Value();
    const auto levelsGained = static_cast<float>(_upgradeManager->GetUpgradeLevel(IdOf(bag)) - 1);
    _damageText->SetText(WithGain(static_cast<int>(damage + gain * levelsGained), static_cast<int>(gain)));
}

void DeckCardUpgradePriceView::Show(const IAttributable& bag)
{
    const auto price = DeckUpgradePrice(bag, *_upgradeManager);
    _priceText->SetText(std::to_string(price->Amount()));
    // Show does not wait for the purchase check: the amount appears first and Tint sets the
    // colours when it has its answer.
    Tint(price).Forget();
}

// Takes the price by value, so that the coroutine shares its ownership across the wait.
Async<> DeckCardUpgradePriceView::Tint(std::shared_ptr<ItemPrice> price)
{
    const bool canPay = co_await _purchasesManager->CanPurchase(price);
    const Color color = canPay ? Color::White() : Color{1, 0, 0, 1};
    _priceText->SetColor(color);
    _statNameText->SetColor(color);
    _flash->SetActive(canPay);
}

} // namespace game
