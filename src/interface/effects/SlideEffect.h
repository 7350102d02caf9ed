#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace game {

class Interactable;

/// Slides something sideways again and again, such as a glint across a button. It rests while the element is pressed.
class SlideEffect : public Component {
public:
    static void Describe(TypeBuilder<SlideEffect>& type);

    void StartEffect();
    void StopEffect();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Async<> StartAfterDelay();

    Ref<Interactable> _interactable; // optional
    Ref<RectTransform> _slidedTransform;
    float _slideDistance = 500.0f;
    float _delay = 2.0f;
    float _duration = 2.0f;
    float _interval = 2.0f;
    Vector2 _originalPosition;
    Tween _sequence;
};

} // namespace game
