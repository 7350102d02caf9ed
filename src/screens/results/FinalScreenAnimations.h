#pragma once

#include "engine/Core.h"

namespace game {

class AbstractDataView;
class Button;

/// The reveal of a result screen: the panel, the rewards one by one, and last the button, which then pulses.
class FinalScreenAnimations : public Component {
public:
    static void Describe(TypeBuilder<FinalScreenAnimations>& type);
    using Views = std::vector<Ref<AbstractDataView>>;

    void InitializeAnimations(Ref<Transform> mainPanel, Views coinRewards, Ref<Button> restartButton);
    Async<> PlayAnimationSequence();

private:
    void OnDisable() override;
    Async<> AnimateItems(Views items);
    Async<> AnimateButton(Ref<Button> button);
    Async<> ScaleIn(Ref<Transform> transform);
    void StartPulseAnimation(Ref<Transform> transform);

    float _mainPanelDelay = 0.2f;
    float _coinsDelay = 0.3f;
    float _buttonsDelay = 1.5f;
    float _scaleInDuration = 0.5f;
    float _pulseMagnitude = 1.1f;
    float _pulseDuration = 0.5f;
    Ref<Transform> _mainPanel;
    Views _coinRewards;
    Ref<Button> _restartButton;
    bool _isPlaying = false;
};

} // namespace game
