#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace game {

/// Fades a group in or out, in real time. Each fade ends the one before it.
class FadeInEffect : public Component {
public:
    static void Describe(TypeBuilder<FadeInEffect>& type);

    Async<> OpenEffect() { return Fade(0.0f, 1.0f, _duration); }
    Async<> CloseEffect() { return Fade(1.0f, 0.0f, _closeDuration); }
    /// Ends a running fade, leaving the group invisible.
    void StopEffect();

private:
    void OnDisable() override;
    Async<> Fade(float from, float to, float duration);

    Ref<CanvasGroup> _canvasGroup;
    float _duration = 0.5f;
    float _closeDuration = 0.2f;
    Tween _tween;
};

} // namespace game
