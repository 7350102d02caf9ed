/*
 * Plays one eased change or a sequence of steps by turning frame time into a position within a
 * loop. `Advance` adds the time, `Seek` finds the loop and makes the callbacks, and `MoveTo`
 * applies the position to the value or passes it down to the steps. A nested timeline ignores
 * `Kill` and follows its parent. Once `_isOver` is set, `MoveTo` applies nothing more until
 * `Reset`.
 */
#include "engine/tween/Timeline.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// Summed frame times fall a hair short of round durations.
constexpr float kTimeTolerance = 1e-5f;

/// The loops wholly played, given how many have been played; most tweens are in their first, which needs no call.
int WholeLoops(float loops)
{
    return loops < 1.0f ? 0 : FloorToInt(loops);
}

} // namespace

Timeline::Timeline(Ref<const Object> target, float duration, Tween::Begin begin)
    : _target(target), _duration(std::max(0.0f, duration)), _begin(std::move(begin))
{}

void Timeline::Advance()
{
    if (!AreTargetsAlive()) {
        Kill(Finish::No);
        return;
    }
    // Before the start `_time` is -1, which must not count as a second still to wait.
    const float time = std::max(_time, 0.0f) + Time::Delta(_isUnscaled);
    if (time >= TotalTime() - kTimeTolerance) {
        Kill(Finish::Yes);
        return;
    }
    try {
        Seek(time);
    } catch (...) {
        Log::Exception(std::current_exception(), "a tween");
        Kill(Finish::No);
    }
}

void Timeline::Kill(Finish finish)
{
    // The exchange lets one call through, so a callback that kills its own tween during the last
    // `Seek` does not end it twice.
    if (_isNested || std::exchange(_isEnding, true))
        return;
    if (finish == Finish::Yes && TotalTime() < kInfinity && AreTargetsAlive())
        RunGuarded([this] { Seek(TotalTime()); }, "a tween");
    MarkOver();
    RunGuarded([this] { Call(_onKill); }, "a tween");
    if (_ended)
        _ended->Complete();
}

void Timeline::Replay()
{
    // Killing first completes `_ended` for whoever waits on it, before `Reset` drops it.
    Kill(Finish::No);
    Reset();
    ++_round;
}

float Timeline::TotalTime() const
{
    return _loops < 0 ? kInfinity : _delay + _duration * static_cast<float>(_loops);
}

bool Timeline::AreTargetsAlive() const
{
    return _target && std::ranges::all_of(_steps, [](const Step& step) { return step.timeline->AreTargetsAlive(); });
}

void Timeline::Add(float start, Timeline* step)
{
    if (!step || step->_isNested || step->_isEnding)
        return;
    step->_isNested = true;
    // An endless step would leave the sequence no length, so it plays once.
    if (step->_loops < 0)
        step->_loops = 1;
    _duration = std::max(_duration, start + step->TotalTime());
    // Steps stay sorted by start, and one with an equal start goes after those added before it.
    _steps.insert(std::ranges::upper_bound(_steps, start, {}, &Step::start), {Share(step), start});
}

void Timeline::Call(const Tween::Callback& callback) const
{
    if (callback && _target)
        Tween::Callback{callback}(); // a copy: the callback may set another in its place
}

void Timeline::Seek(float time)
{
    const float totalTime = TotalTime();
    time = std::min(time, totalTime);
    if (std::exchange(_time, time) == time || (time < _delay && !_apply))
        return;

    const bool isAtEnd = time == totalTime;
    const float played = std::max(0.0f, time - _delay);
    // With no delay and 3 loops of 2 s, 3.5 s is loop 1 at 1.5 s, or at 0.5 s in a yoyo. The end,
    // 6 s, would divide to loop 3, so it is taken as the full length of loop 2.
    const int loop = isAtEnd ? _loops - 1 : _duration > 0 ? WholeLoops(played / _duration) : 0;
    const auto positionIn = [this](int inLoop, float offset) {
        return _loopType == LoopType::Yoyo && inLoop % 2 == 1 ? _duration - offset : offset;
    };
    // Finishes the old loop first, so that steps near its end are not skipped by a long frame.
    if (loop > _loop) {
        MoveTo(positionIn(_loop, _duration));
        if (_loopType == LoopType::Restart) {
            for (const Step& step : _steps | std::views::reverse)
                step.timeline->Rewind();
            _position = 0;
        }
    }
    _loop = loop;
    MoveTo(positionIn(loop, isAtEnd ? _duration : played - _duration * static_cast<float>(loop)));

    if (!_isOver)
        Call(_onUpdate);
    if (isAtEnd && !_isOver)
        Call(_onComplete);
}

void Timeline::MoveTo(float position)
{
    if (_isOver || !_target)
        return;
    const bool isForward = position >= std::exchange(_position, position);
    const float progress = _duration > 0 ? position / _duration : 1;
    if (_begin) {
        if (!_apply)
            _apply = _begin();
        _apply(_ease ? _ease(progress) : Evaluate(Ease::OutQuad, progress));
        return;
    }

    const float time = _ease ? _ease(progress) * _duration : position;
    // Backwards, later steps are undone first, so where two change the same value the earlier one
    // has the last word.
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const Step& step = _steps[isForward ? i : _steps.size() - 1 - i];
        if (time >= _duration)
            step.timeline->Seek(kInfinity);
        else if (time >= step.start)
            step.timeline->Seek(time - step.start);
        else
            step.timeline->Rewind();
    }
}

void Timeline::Rewind()
{
    // A step that never started has nothing to put back.
    if (std::exchange(_time, kNotStarted) == kNotStarted || _isOver)
        return;
    _loop = 0;
    _position = 0;
    if (_apply && _target)
        _apply(0);
    for (const Step& step : _steps | std::views::reverse)
        step.timeline->Rewind();
}

void Timeline::MarkOver()
{
    _isOver = true;
    for (const Step& step : _steps) {
        step.timeline->MarkOver();
        if (auto& ended = step.timeline->_ended)
            ended->Complete();
    }
}

void Timeline::Reset()
{
    // As it was made: the start values are read again when it next begins.
    _time = kNotStarted;
    _position = 0;
    _loop = 0;
    _isEnding = false;
    _isOver = false;
    _apply = nullptr;
    _ended.reset();
    for (const Step& step : _steps)
        step.timeline->Reset();
}

} // namespace engine
