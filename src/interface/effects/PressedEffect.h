/*
 * Declares a component whose presses and releases share one tween and one duration.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class Interactable;

/// Squeezes something while its element is pressed.
class PressedEffect : public Component {
public:
    static void Describe(TypeBuilder<PressedEffect>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ScaleTo(Vector3 scale);

    Ref<Interactable> _interactable;
    Ref<Transform> _scaledTransform;
    float _scalingDuration = 0.08f;
    Vector3 _defaultScale = kOne;
    // A scale of its own, not a factor: with a `_defaultScale` of 2, a press still goes to 0.9.
    Vector3 _pressedScale{0.9f};
    Tween _currentTween;
};

} // namespace game
