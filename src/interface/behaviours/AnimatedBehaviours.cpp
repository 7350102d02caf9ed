/*
 * Implements three interface steps that take time: a fade, a change of rectangles and a clip. Run
 * starts the motion and, except for a clip that need not be waited for, completes when the motion
 * does. Stop cuts it short, and each class decides there what state the screen is left in. The
 * fade and the rectangles use unscaled tweens.
 */
#include "interface/behaviours/AnimatedBehaviours.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_TYPES(FadeBehaviour, SetPositionBehaviour, PlayAnimationBehaviour);

void FadeBehaviour::Describe(TypeBuilder<FadeBehaviour>& type)
{
    type.Field("_canvasGroup", &FadeBehaviour::_canvasGroup)
        .Field("_startAlfa", &FadeBehaviour::_startAlfa)
        .Field("_endAlfa", &FadeBehaviour::_endAlfa)
        .Field("_duration", &FadeBehaviour::_duration)
        .Field("_isPauseTween", &FadeBehaviour::_isPauseTween);
}

Async<> FadeBehaviour::Run()
{
    // Without this jump, a fade with _isPauseTween set carries on from whatever alpha an
    // interrupted one left.
    if (!_isPauseTween)
        _canvasGroup->SetAlpha(_startAlfa);
    // A tween left from an earlier run would go on writing the same alpha as the new one.
    _tween.Kill();
    _tween = TweenFade(_canvasGroup, _endAlfa, _duration).SetUnscaled();
    co_await _tween;
}

void FadeBehaviour::Stop()
{
    // Killing resumes the sequence, whose next step must find the fade at its end.
    if (!_isPauseTween)
        _canvasGroup->SetAlpha(_endAlfa);
    _tween.Kill();
}

void SetPositionBehaviour::Describe(TypeBuilder<SetPositionBehaviour>& type)
{
    type.Field("_positions", &SetPositionBehaviour::_positions)
        .Field("_scales", &SetPositionBehaviour::_scales)
        .Field("_size", &SetPositionBehaviour::_size)
        .Field("_duration", &SetPositionBehaviour::_duration)
        .Field("_ease", &SetPositionBehaviour::_ease);
}

void SetPositionBehaviour::Initialize(Ref<IData> data)
{
    TimedBehaviour::Initialize(data);
    _activeTweens.clear();
}

// Takes a getter and a setter of RectTransform as member pointers, so one body serves positions,
// scales and sizes. With a duration of zero or less the value is set at once and no tween is
// stored, which leaves Run nothing to wait for.
template <class Value>
void SetPositionBehaviour::Drive(const OrderedMap<Ref<RectTransform>, Value>& targets, auto get, auto set)
{
    for (const auto& [rect, value] : targets) {
        if (_duration > 0.0f)
            _activeTweens.push_back(TweenProperty(rect, get, set, value, _duration).SetEase(_ease).SetUnscaled());
        else
            std::invoke(set, *rect, value);
    }
}

Async<> SetPositionBehaviour::Run()
{
    // Ends the tweens of an earlier run before new ones take hold of the same rectangles.
    Stop();
    Drive(_positions, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    Drive(_scales, &RectTransform::LocalScale, &RectTransform::SetLocalScale);
    Drive(_size, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    // All the tweens are already running, so awaiting them in turn lasts only as long as the
    // longest. The loop walks a copy because Stop may empty the member during a wait.
    for (const Tween& tween : std::vector(_activeTweens))
        co_await tween;
}

void SetPositionBehaviour::Stop()
{
    // The list is emptied before the first kill, since killing a tween can resume the code that
    // awaits it.
    for (const Tween& tween : std::exchange(_activeTweens, {}))
        tween.Kill();
}

void PlayAnimationBehaviour::Describe(TypeBuilder<PlayAnimationBehaviour>& type)
{
    type.Field("_animation", &PlayAnimationBehaviour::_animation)
        .Field("_isWaitEnd", &PlayAnimationBehaviour::_isWaitEnd);
}

void PlayAnimationBehaviour::Initialize(Ref<IData> data)
{
    TimedBehaviour::Initialize(data);
    _animation->Rewind();
}

Async<> PlayAnimationBehaviour::Run()
{
    _animation->Play();
    // The reference is tested on every check, so the wait also ends if the clip player goes away.
    if (_isWaitEnd)
        co_await WaitWhile([this] { return _animation && _animation->IsPlaying(); });
}

void PlayAnimationBehaviour::Stop()
{
    _animation->SkipToEnd();
}

} // namespace game
