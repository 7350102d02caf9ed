#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "interface/behaviours/StepBehaviour.h"

namespace engine {
class CanvasGroup;
class ClipPlayer;
class RectTransform;
} // namespace engine

namespace game {

/// Fades a group, in real time: screens also open and close while the game is paused.
class FadeBehaviour : public TimedBehaviour {
public:
    static void Describe(TypeBuilder<FadeBehaviour>& type);

private:
    Async<> Run() override;
    void Stop() override;

    Ref<CanvasGroup> _canvasGroup;
    float _startAlfa = 0.0f;
    float _endAlfa = 0.0f;
    float _duration = 0.0f;
    bool _isPauseTween = false; // starts from the alpha it finds, and leaves it where it is when interrupted
    Tween _tween;
};

/// Moves, scales and resizes rectangles all at once, in real time. Interrupted, it leaves them where they are.
class SetPositionBehaviour : public TimedBehaviour {
public:
    static void Describe(TypeBuilder<SetPositionBehaviour>& type);

    void Initialize(Ref<IData> data) override;

private:
    Async<> Run() override;
    void Stop() override;

    template <class Value>
    void Drive(const OrderedMap<Ref<RectTransform>, Value>& targets, auto get, auto set);

    OrderedMap<Ref<RectTransform>, Vector2> _positions;
    OrderedMap<Ref<RectTransform>, Vector3> _scales;
    OrderedMap<Ref<RectTransform>, Vector2> _size;
    float _duration = 0.0f;
    Ease _ease = Ease::OutQuad;
    std::vector<Tween> _activeTweens;
};

/// Plays a clip from its first frame. Interrupted, it jumps to the last.
class PlayAnimationBehaviour : public TimedBehaviour {
public:
    static void Describe(TypeBuilder<PlayAnimationBehaviour>& type);

    void Initialize(Ref<IData> data) override;

private:
    Async<> Run() override;
    void Stop() override;

    Ref<ClipPlayer> _animation;
    bool _isWaitEnd = false;
};

} // namespace game
