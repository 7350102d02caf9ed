#pragma once

#include "interface/views/AttributableViews.h"

namespace engine {
class Text;
struct Tint;
} // namespace engine

namespace game {

class IAttributable;
class ItemPrice;
class PurchasesManager;
class UnitsManager;
class UpgradeManager;

/// Shows the damage of a deck card's unit at its level, and what each level adds.
class DeckCardDamageView : public AttributableView {
public:
    static void Describe(TypeBuilder<DeckCardDamageView>& type);
    void Construct(UnitsManager& unitsManager, UpgradeManager& upgradeManager);

private:
    void Show(const IAttributable& bag) override;

    Ref<Text> _damageText;
    UnitsManager* _unitsManager = nullptr;
    UpgradeManager* _upgradeManager = nullptr;
};

/// Shows the price of a deck card's next level, in red while it cannot be paid.
class DeckCardUpgradePriceView : public AttributableView {
public:
    static void Describe(TypeBuilder<DeckCardUpgradePriceView>& type);
    void Construct(UpgradeManager& upgradeManager, PurchasesManager& purchasesManager);

private:
    void Show(const IAttributable& bag) override;
    Async<> Tint(std::shared_ptr<ItemPrice> price);

    Ref<Text> _priceText;
    Ref<Text> _statNameText;
    Ref<GameObject> _flash;
    UpgradeManager* _upgradeManager = nullptr;
    PurchasesManager* _purchasesManager = nullptr;
};

} // namespace game
