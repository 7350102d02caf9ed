/*
 * Places the cards of the hand around a pivot and moves them whenever the hand changes. Adding a
 * card sets the whole row at once, while removing one slides the rest together; both take their
 * targets from ComputeLayoutForCard. The cards and their rects sit in two lists that must keep the
 * same length and order, since one index is used for both.
 */
#include "screens/hud/HandLayout.h"

#include "attributes/bag/AttributableIds.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/ExtraUnitContainer.h"

namespace game {

REGISTER_TYPES(HandLayout);

void HandLayout::Describe(TypeBuilder<HandLayout>& type)
{
    type.Field("_layoutWidth", &HandLayout::_layoutWidth)
        .Field("_maxDistance", &HandLayout::_maxDistance)
        .Field("_cardPivot", &HandLayout::_cardPivot)
        .Field("_transitionDuration", &HandLayout::_transitionDuration);
}

void HandLayout::OnEnable()
{
    _cards.clear();
    _cardRects.clear();
}

Ref<ExtraUnitContainer> HandLayout::FindCard(std::string_view unitId) const
{
    // The id comes from the data last given to the card, so cards in the row need their data
    // before a search.
    const auto idOf = [](const Ref<ExtraUnitContainer>& card) { return IdOf(*Cast<IAttributable>(card->LastData())); };
    const auto found = std::ranges::find(_cards, unitId, idOf);
    return found == _cards.end() ? nullptr : *found;
}

void HandLayout::AddCard(Ref<ExtraUnitContainer> card)
{
    // A slide still running aims at slots for the old number of cards and would pull them away
    // from the new ones.
    _layoutTween.Kill();
    _cards.push_back(card);
    _cardRects.push_back(&RectOf(*card));
    UpdateLayoutInstant();
}

void HandLayout::RemoveCard(Ref<ExtraUnitContainer> card)
{
    // A card destroyed with its screen goes as well.
    for (std::size_t i = _cards.size(); i-- > 0;) {
        // Going from the end, an erase shifts only entries already visited. Both lists lose the
        // same index, which keeps them in step.
        if (!_cards[i] || _cards[i] == card) {
            _cards.erase(_cards.begin() + static_cast<std::ptrdiff_t>(i));
            _cardRects.erase(_cardRects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Stopped even when no card is left, as the old slide may still hold the rect of the removed
    // card.
    _layoutTween.Kill();
    if (!_cards.empty())
        AnimateLayoutTransition();
}

void HandLayout::UpdateLayoutInstant()
{
    for (int i = 0; i < Count(); ++i) {
        const Slot slot = ComputeLayoutForCard(i, Count());
        _cardRects[i]->SetAnchoredPosition(slot.position);
        _cardRects[i]->SetLocalRotation(slot.rotation);
    }
    RestackCards();
}

void HandLayout::AnimateLayoutTransition()
{
    const Sequence slide(this);
    for (int i = 0; i < Count(); ++i) {
        const Slot slot = ComputeLayoutForCard(i, Count());
        slide.Join(TweenAnchoredPosition(_cardRects[i], slot.position, _transitionDuration))
            .Join(TweenLocalRotation(_cardRects[i], slot.rotation, _transitionDuration));
    }
    _layoutTween = slide.OnComplete([this] { RestackCards(); });
}

HandLayout::Slot HandLayout::ComputeLayoutForCard(int index, int count) const
{
    const RectTransform* pivot = AsRect(_cardPivot);
    Vector2 position = pivot ? pivot->AnchoredPosition() : Vector2();
    if (count > 1) {
        const auto gaps = static_cast<float>(count - 1);
        // The gap shrinks once the row would outgrow its width. With the default 600 and 150,
        // three cards stand at -150, 0 and 150 from the pivot; seven get gaps of 100 and reach
        // from -300 to 300. A single card skips this, as it would divide by zero gaps.
        position.x += std::min(_maxDistance, _layoutWidth / gaps) * (static_cast<float>(index) - gaps / 2);
    }
    return {position};
}

void HandLayout::RestackCards()
{
    for (int i = 0; i < Count(); ++i)
        _cards[i]->GetTransform()->SetSiblingIndex(i);
}

} // namespace game
