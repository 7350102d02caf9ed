#pragma once

#include "screens/cards/GachaScreen.h"

namespace engine {
class Image;
}

namespace game {

/// The card choice of the first battle: a hand points at the first card, and no other can be picked.
class TutorialGachaScreen : public GachaScreen {
public:
    static void Describe(TypeBuilder<TutorialGachaScreen>& type);

    using GachaScreen::Initialize;
    void Initialize(GachaInfoList currentSelection) override;

private:
    void OnEnable() override;
    Async<> OfferFirstCard(GachaInfoList cards);

    Ref<Image> _hand;
};

} // namespace game
