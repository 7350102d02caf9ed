/*
 * Hands out light handles that start, shape and end timelines, which one shared system owns and
 * advances in the tweens phase. Building a tween queues its timeline at once; the setters then
 * write into that same timeline and return a copy of the handle, so calls can be chained. On an
 * empty handle the setters do nothing. Sequences place the timelines of their steps inside their
 * own, and a kept tween holds a share of its timeline so that it can be queued again.
 */
#include "engine/tween/Tween.h"

#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/tween/Timeline.h"

namespace engine {
namespace {

/// Plays the timelines in the order they were made, so that of two on one property the later wins.
class Tweens final : public System {
public:
    void Step(Phase phase) override
    {
        if (phase != Phase::Tweens)
            return;
        // By index: callbacks start more tweens, which play from the next frame.
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            // Asked right before each turn, not once up front, since a callback of an earlier
            // timeline may have ended or nested this one.
            if (IsPlaying(_entries[i]))
                _entries[i].timeline->Advance();
        }
        // Erasing waits until the loop is over, as it would shift the indexes the loop counts by.
        std::erase_if(_entries, std::not_fn(&IsPlaying));
    }

    // The reference points into _entries and lasts only until the list next changes, so callers
    // copy it into their handle at once.
    const std::shared_ptr<Timeline>& Queue(std::shared_ptr<Timeline> timeline)
    {
        // Read before the move below: the order in which arguments are evaluated is not fixed, so
        // the pointer could already be empty.
        const std::uint32_t round = timeline->Round();
        return _entries.emplace_back(std::move(timeline), round).timeline;
    }

    std::vector<std::shared_ptr<Timeline>> PlayingOn(Ref<const Object> target) const
    {
        // Shared copies keep the timelines alive and the loop over them valid, even if a callback
        // changes _entries meanwhile.
        std::vector<std::shared_ptr<Timeline>> found;
        for (const Entry& entry : _entries) {
            if (IsPlaying(entry) && entry.timeline->HasTarget(target))
                found.push_back(entry.timeline);
        }
        return found;
    }

private:
    /// A kept timeline played again is queued anew, behind the tweens made before; its earlier entry lapses.
    struct Entry {
        std::shared_ptr<Timeline> timeline;
        std::uint32_t round = 0;
    };

    static bool IsPlaying(const Entry& entry)
    {
        const Timeline& timeline = *entry.timeline;
        // Without the round check, a timeline queued twice would advance twice a frame.
        return !timeline.IsOver() && !timeline.IsNested() && timeline.Round() == entry.round;
    }

    std::vector<Entry> _entries;
};

Async<> AwaitUnlessCancelled(Tween tween, CancellationToken token)
{
    co_await tween.KillOn(token);
    // The wait ends the same way for a kill as for a completion, so the token is asked afterwards
    // which it was.
    co_await EndIfCancelled(token);
}

} // namespace

Tween::Tween(Ref<const Object> target, float duration, Begin begin)
    : _timeline(GetSystem<Tweens>().Queue(Make<Timeline>(target, duration, std::move(begin))))
{}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const
{
    if (_timeline) {
        // Turns seconds into a share of the duration: a period of 0.3 in a tween of 1.5 gives 0.2.
        // A zero period or duration takes the default instead of dividing by zero.
        const float share =
            period > 0 && _timeline->_duration > 0 ? period / _timeline->_duration : kDefaultElasticPeriod;
        _timeline->_ease = [=](float progress) { return Evaluate(ease, progress, amplitude, share); };
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const
{
    if (_timeline)
        _timeline->_ease = [curve = std::move(curve)](float progress) { return curve.Evaluate(progress); };
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (_timeline)
        _timeline->_delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (_timeline) {
        // Zero counts as one play; negative counts such as kLoopForever pass through unchanged.
        _timeline->_loops = count == 0 ? 1 : count;
        _timeline->_loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const
{
    if (_timeline)
        _timeline->_isUnscaled = unscaled;
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const
{
    if (_timeline)
        _timeline->_onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const
{
    if (_timeline)
        _timeline->_onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(Callback callback) const
{
    if (_timeline)
        _timeline->_onKill = std::move(callback);
    return *this;
}

Tween Tween::KillOn(const CancellationToken& token) const
{
    // Captures a copy of the handle, since the one this was called on is often a temporary.
    token.OnCancelled(_timeline, [tween = *this] { tween.Kill(); });
    return *this;
}

Async<> Tween::WithCancellation(CancellationToken token) const
{
    return AwaitUnlessCancelled(*this, std::move(token));
}

bool Tween::IsActive() const
{
    return _timeline && !_timeline->IsOver() && _timeline->AreTargetsAlive();
}

void Tween::Kill(Finish finish) const
{
    if (_timeline)
        _timeline->Kill(finish);
}

Async<> Tween::operator co_await() const
{
    if (!_timeline || _timeline->IsOver())
        return {};
    // Made by the first await only; later awaits of the same play share it.
    auto& ended = _timeline->_ended;
    if (!ended)
        ended.emplace();
    return ended->Get();
}

Sequence::Sequence(Ref<const Object> owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Append(Tween step) const
{
    // The current end becomes the start of the new step. With 1.5 seconds queued, this step starts
    // at 1.5, and so does one joined after it.
    if (_timeline)
        _timeline->_lastStart = _timeline->_duration;
    return Join(step);
}

Sequence Sequence::Join(Tween step) const
{
    return _timeline ? Insert(_timeline->_lastStart, step) : *this;
}

Sequence Sequence::Insert(float time, Tween step) const
{
    if (_timeline)
        _timeline->Add(time, step._timeline.Get());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    return _timeline ? Append(Tween(_timeline->_target, seconds, nullptr)) : *this;
}

Sequence Sequence::AppendCallback(Callback callback) const
{
    // A step of no length, whose completion is the callback's turn in the sequence.
    return _timeline ? Append(Tween(_timeline->_target, 0, nullptr).OnComplete(std::move(callback))) : *this;
}

KeptTween::KeptTween(const Tween& tween) : _timeline(Share(tween._timeline)) {}

Tween KeptTween::Replay() const
{
    Tween tween;
    if (_timeline) {
        // Must come before Queue, which records the timeline's round; an entry with the round from
        // before would count as lapsed.
        _timeline->Replay();
        tween._timeline = GetSystem<Tweens>().Queue(_timeline);
    }
    return tween;
}

void KillTweens(Ref<const Object> target, Finish finish)
{
    for (const auto& timeline : GetSystem<Tweens>().PlayingOn(target))
        timeline->Kill(finish);
}

bool IsTweening(Ref<const Object> target)
{
    return !GetSystem<Tweens>().PlayingOn(target).empty();
}

} // namespace engine
