#pragma once

#include "interface/views/AttributableViews.h"

namespace game {

/// Shows a picture for each level of a turret, or a hero's own mark.
class LevelImageAttributeView : public AttributableView {
public:
    static void Describe(TypeBuilder<LevelImageAttributeView>& type);

private:
    void Show(const IAttributable& bag) override;

    std::vector<Ref<Image>> _images;
    Ref<Image> _heroImages;
};

} // namespace game
