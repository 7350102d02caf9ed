#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace game {

class ExtraUnitContainer;

/// Keeps the cards of the hand in one centred row, and closes the gap when one leaves.
class HandLayout : public Component {
public:
    struct Slot {
        Vector2 position;
        Quaternion rotation = kIdentity;
    };

    static void Describe(TypeBuilder<HandLayout>& type);

    /// From left to right.
    const std::vector<Ref<ExtraUnitContainer>>& Cards() const { return _cards; }
    /// The leftmost card of that unit, or null.
    Ref<ExtraUnitContainer> FindCard(std::string_view unitId) const;

    void AddCard(Ref<ExtraUnitContainer> card);
    void RemoveCard(Ref<ExtraUnitContainer> card);
    void UpdateLayoutInstant();
    void AnimateLayoutTransition();
    Slot ComputeLayoutForCard(int index, int count) const;

private:
    void OnEnable() override;
    int Count() const { return static_cast<int>(_cards.size()); }
    void RestackCards();

    float _layoutWidth = 600; // between the outermost centres
    float _maxDistance = 150;
    Ref<Transform> _cardPivot;
    float _transitionDuration = 0.5f;
    std::vector<Ref<ExtraUnitContainer>> _cards;
    std::vector<Ref<RectTransform>> _cardRects; // beside the cards
    Tween _layoutTween;
};

} // namespace game
