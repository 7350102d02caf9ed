#pragma once

#include "engine/math/Color.h"
#include "interface/views/AbstractDataView.h"
#include "interface/views/AttributableViews.h"

namespace engine {
class Text;
}

namespace game {

class IAttributable;
class IData;
class ItemPrice;
class PurchasesManager;
class UpgradeManager;

/// A value followed, in green, by what the next level adds to it.
std::string WithGain(int value, int gain);

/// Shows the level of a record's upgrade after a prefix.
class UpgradeLevelAttributableView : public AttributableView {
public:
    static void Describe(TypeBuilder<UpgradeLevelAttributableView>& type);
    void Construct(UpgradeManager& upgradeManager);

private:
    void Show(const IAttributable& bag) override;

    Ref<Text> _nameText;
    std::string _prefix;
    UpgradeManager* _upgradeManager = nullptr;
};

/// Colours texts and shows objects by whether an item price can be paid.
class CanUpgradeView : public AbstractDataView {
public:
    static void Describe(TypeBuilder<CanUpgradeView>& type);
    void Construct(PurchasesManager& purchasesManager);
    void Initialize(Ref<IData> data) override;

private:
    Async<> Show(std::shared_ptr<ItemPrice> price);

    std::vector<Ref<Text>> _upgradeTexts;
    std::vector<Ref<GameObject>> _sceneObjects;
    Color _defaultColor = Color::White();
    Color _cantUpgradeColor = Color::White();
    PurchasesManager* _purchasesManager = nullptr;
};

} // namespace game
