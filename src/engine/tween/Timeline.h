#pragma once

#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` handle refers to: one eased change, or a sequence of other timelines.
class Timeline final : public virtual Object {
public:
    Timeline(Ref<const Object> target, float duration, Tween::Begin begin);

    bool IsOver() const { return _isOver; }
    bool IsNested() const { return _isNested; }
    bool HasTarget(Ref<const Object> target) const { return _target == target; }
    /// How many times it has been played again; a queue entry from an earlier play is stale.
    std::uint32_t Round() const { return _round; }

    /// Plays one frame.
    void Advance();
    void Kill(Finish finish);
    /// Ends this play where it is, and makes it ready to play again from its start, its settings kept.
    void Replay();

private:
    friend class Sequence;
    friend class Tween;

    struct Step {
        std::shared_ptr<Timeline> timeline;
        float start = 0;
    };

    static constexpr float kNotStarted = -1;

    float TotalTime() const;
    bool AreTargetsAlive() const;
    void Add(float start, Timeline* step);
    void Call(const Tween::Callback& callback) const;

    /// Goes to a time that counts the delay and all loops.
    void Seek(float time);
    /// Goes to a position within the current loop.
    void MoveTo(float position);
    void Rewind();
    void MarkOver();
    void Reset();

    Ref<const Object> _target;
    float _duration;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _isUnscaled = false;
    Function<float(float)> _ease;
    Tween::Begin _begin;
    Tween::Apply _apply;
    Tween::Callback _onUpdate;
    Tween::Callback _onComplete;
    Tween::Callback _onKill;

    PooledVector<Step> _steps;
    float _lastStart = 0;

    float _time = kNotStarted;
    float _position = 0;
    int _loop = 0;
    bool _isNested = false;
    bool _isEnding = false;
    bool _isOver = false;
    std::optional<AsyncSource<>> _ended;
    std::uint32_t _round = 0;
};

} // namespace engine
