#pragma once

#include "interface/views/AttributableViews.h"

namespace game {

/// Shows the size of a stack.
class AttributableAmountView : public AttributableView {
public:
    static void Describe(TypeBuilder<AttributableAmountView>& type);

private:
    void Show(const IAttributable& bag) override;

    Ref<Text> _amountLabel;
    std::string _prefix;
    std::string _suffix;
    bool _hideSingleItem = false;
};

/// Shows the amount of a price.
class AttributableCanPurchaseView : public AttributableAmountView {};

/// Shows the name for tight places.
class AttributableShortNameView : public AttributableNameView {
    void Show(const IAttributable& bag) override;
};

/// Shows the large picture.
class AttributableBigIconView : public AttributableView {
public:
    static void Describe(TypeBuilder<AttributableBigIconView>& type);

private:
    void Show(const IAttributable& bag) override;

    Ref<Image> _image;
};

} // namespace game
