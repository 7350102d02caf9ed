/*
 * Declares a view whose Show override writes into the label held by `_descriptionText`, which
 * Describe exposes as a field.
 */
#pragma once

#include "interface/views/AttributableViews.h"

namespace game {

/// Shows the description.
class AttributableDescriptionView : public AttributableView {
public:
    static void Describe(TypeBuilder<AttributableDescriptionView>& type);

private:
    void Show(const IAttributable& bag) override;

    Ref<Text> _descriptionText;
};

} // namespace game
