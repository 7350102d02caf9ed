#pragma once

#include "engine/async/Async.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Function.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace engine {

class Timeline;

enum class LoopType { Restart, Yoyo };

/// Whether a killed tween first jumps to its end.
enum class Finish { No, Yes };

constexpr int kLoopForever = -1;

/// A handle to a running tween. It plays from the next tween phase and ends with its target.
/// The default handle, and that of an ended tween, is safe to use and does nothing.
/// Awaiting it waits until it completes or is killed.
class Tween {
public:
    using Callback = Function<void()>;
    /// Is given the eased progress, which overshoots 0..1 with some eases.
    using Apply = Function<void(float progress)>;
    /// Reads the start values when the tween begins to play.
    using Begin = Function<Apply()>;

    Tween() = default;
    Tween(Ref<const Object> target, float duration, Begin begin);

    Tween SetEase(Ease ease, float amplitude = kDefaultOvershoot, float period = 0) const; // period in seconds
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;

    /// Callbacks are dropped, not called, once the target is destroyed.
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Runs at any end, after the completion callback.
    Tween OnKill(Callback callback) const;

    /// Kills the tween when the token is cancelled.
    Tween KillOn(const CancellationToken& token) const;
    /// The same, as a flow that is cancelled with it.
    Async<> WithCancellation(CancellationToken token) const;

    bool IsActive() const;
    void Kill(Finish finish = Finish::No) const;

    Async<> operator co_await() const;

protected:
    friend class KeptTween;
    friend class Sequence;

    Ref<Timeline> _timeline;
};

/// Tweens played one after another or together. Its steps' own handles no longer control them.
/// Set a step's ease, delay and loops before adding it.
class Sequence : public Tween {
public:
    /// The sequence ends when its owner, or the target of any step, is destroyed.
    explicit Sequence(Ref<const Object> owner);

    Sequence Append(Tween step) const;
    /// Starts together with the step appended last.
    Sequence Join(Tween step) const;
    Sequence Insert(float time, Tween step) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};

/// Keeps a tween after it ends, so that one played again and again need not be built each time. Playing it again
/// does what building it anew at that moment would: it ends the play before where it is, reads its start values
/// when it begins, and plays after the tweens made before. It must be no step of a sequence, and is not to be played
/// again from its own callbacks.
class KeptTween {
public:
    KeptTween() = default;
    explicit KeptTween(const Tween& tween);

    explicit operator bool() const { return !!_timeline; }
    Tween Replay() const;

private:
    std::shared_ptr<Timeline> _timeline;
};

/// Kills the tweens of a target and the sequences that it owns.
void KillTweens(Ref<const Object> target, Finish finish = Finish::No);
bool IsTweening(Ref<const Object> target);

/// Tweens a float, vector, colour or rotation from what the getter gives when the tween begins.
template <class Value, class Getter, class Setter>
Tween TweenValue(Ref<const Object> target, Getter get, Setter set, Value to, float duration)
{
    return Tween(target, duration, [=]() -> Tween::Apply {
        return [=, from = Value(get())](float progress) {
            if (progress == 1)
                set(to);
            else if constexpr (std::is_same_v<Value, Quaternion>)
                set(SlerpUnclamped(from, to, progress));
            else
                set(from + (to - from) * progress);
        };
    });
}

template <class Value, class Setter>
Tween TweenFromTo(Ref<const Object> target, Value from, Value to, float duration, Setter set)
{
    return TweenValue(target, [from] { return from; }, std::move(set), to, duration);
}

/// Tweens a property of an object, given its getter and setter: `TweenProperty(image, &Image::Fill, &Image::SetFill,
/// ...)`.
template <class T, class Getter, class Setter>
Tween TweenProperty(Ref<T> target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter, T&>> to,
                    float duration)
{
    return TweenValue(
        target, [=] { return std::invoke(get, *target); }, [=](auto value) { std::invoke(set, *target, value); }, to,
        duration);
}

} // namespace engine
