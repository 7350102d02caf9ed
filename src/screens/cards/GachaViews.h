#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/math/Color.h"
#include "interface/views/AttributableViews.h"

namespace engine {
class Sprite;
}

namespace game {

class CategorySet;
class GachaData;
class GachaManager;

using CategorySprites = OrderedMap<const Type*, std::shared_ptr<Sprite>>;

/// Base of the views of a card. Any other record leaves them as they were.
class GachaView : public AbstractDataView {
public:
    void Construct(GachaManager& gachaManager) { _gachaManager = &gachaManager; }
    void Initialize(Ref<IData> data) override;

protected:
    virtual void Show(Ref<GachaData> card) = 0;

    const CategorySet& CategoriesOf(const GachaData& card) const;
    /// The picks of the card and its group in this battle. A unit card is never an upgrade, so it has none.
    int EarlierPicksOf(const GachaData& card) const;

private:
    GachaManager* _gachaManager = nullptr;
};

/// Shows the rarity as a picture, and optionally as a colour and a word.
class GachaRarityView : public GachaView {
public:
    struct Look {
        static void Describe(TypeBuilder<Look>& type);

        Color paint;
        std::string word;
    };

    static void Describe(TypeBuilder<GachaRarityView>& type);

private:
    void Show(Ref<GachaData> card) override;

    Ref<Image> _image;
    CategorySprites _sprites;
    std::vector<Ref<Image>> _paintedImages;
    Ref<Text> _label;
    OrderedMap<const Type*, Look> _looks;
};

/// Hides an object on unit cards.
class GachaUnitDisableView : public GachaView {
public:
    static void Describe(TypeBuilder<GachaUnitDisableView>& type);

private:
    void Show(Ref<GachaData> card) override;

    Ref<GameObject> _disableObject;
};

/// Frames a card that has been picked at least twice.
class GachaUpgradeFrameView : public GachaView {
public:
    static void Describe(TypeBuilder<GachaUpgradeFrameView>& type);

    void Initialize(Ref<IData> data) override;

private:
    void Show(Ref<GachaData> card) override;

    Ref<Image> _frame;
};

/// Presents a card that has been picked before as an upgrade, with its tier.
class GachaUpgradeView : public GachaView {
public:
    static void Describe(TypeBuilder<GachaUpgradeView>& type);

private:
    void Show(Ref<GachaData> card) override;
    void RefreshName();

    Ref<Image> _frame;
    Ref<Text> _nameText;
    Ref<Text> _upgradeTier;
    std::vector<Ref<AbstractDataView>> _defaultViews;
    std::vector<Ref<AbstractDataView>> _upgradedViews;
    Color _defaultTextColor = Color::White();
    Color _updatedTextColor = Color::White();
};

/// Shows whose card it is, by the first of its listed categories that the card has.
class HeroIconGachaView : public GachaView {
public:
    static void Describe(TypeBuilder<HeroIconGachaView>& type);

private:
    void Show(Ref<GachaData> card) override;

    Ref<Image> _image;
    CategorySprites _categories;
};

/// Shows the name of a card or any other bag, or nothing if it has none.
class AttributableGachaNameView : public AttributableNameView {
    void Show(const IAttributable& bag) override;
};

} // namespace game
