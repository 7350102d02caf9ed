/*
 * Deals the cards as the ordinary card choice does, then brings up a hand and listens to the first
 * card.
 */
#include "screens/tutorial/TutorialGachaScreen.h"

#include "economy/gacha/GachaManager.h"
#include "engine/ui/Image.h"
#include "frame/saves/DatabaseManager.h"
#include "interface/elements/UiManager.h"
#include "screens/cards/GachaContainer.h"

namespace game {

REGISTER_TYPES(TutorialGachaScreen);

void TutorialGachaScreen::Describe(TypeBuilder<TutorialGachaScreen>& type)
{
    type.Field("_hand", &TutorialGachaScreen::_hand);
}

void TutorialGachaScreen::Initialize(GachaInfoList currentSelection)
{
    UpdateHintText();
    OfferFirstCard(std::move(currentSelection)).Forget();
}

void TutorialGachaScreen::OnEnable()
{
    GachaScreen::OnEnable();
    // Hidden until the cards are dealt, so the hand never points at an empty place.
    _hand->GetGameObject()->SetActive(false);
}

Async<> TutorialGachaScreen::OfferFirstCard(GachaInfoList cards)
{
    co_await DealCards(std::move(cards));
    _hand->GetGameObject()->SetActive(true);
    // Only the first card is subscribed to here. Dealing must have produced at least one, because
    // front() needs an element.
    _skillCardContainer.front()->OnApplyClick.Subscribe(this, &TutorialGachaScreen::OnApplySkillClickedHandler);
}

} // namespace game
