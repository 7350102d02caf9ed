#pragma once

#include "engine/async/Async.h"
#include "engine/async/Cancellation.h"
#include "engine/core/Function.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

/// Something to `co_await` on the frame loop. It always yields, and is polled once each time its phase comes round.
/// A cancelled token is seen at the next poll and ends the flow quietly.
class [[nodiscard("co_await it")]] Wait {
public:
    using Condition = Function<bool()>;

    struct Suppressed;

    Wait(Phase phase, CancellationToken token) : _phase(phase), _token(std::move(token)) {}

    Wait&& AfterFrames(int frames) &&;
    Wait&& AfterSeconds(float seconds, bool unscaled) &&;
    Wait&& Until(Condition condition) &&;

    /// Polls at another phase than the update.
    Wait&& At(Phase phase) &&;

    /// Ends the wait inside the call that cancels the token, not at the next poll.
    Wait&& CancelImmediately() &&;

    /// Awaiting this goes on after a cancellation, and gives true if there was one.
    Suppressed SuppressCancellation() &&;

    bool await_ready() const { return false; }
    void await_suspend(auto coroutine)
    {
        // Every step of every flight waits here, so the promise's reference is copied rather than a new one asked for.
        const auto& flow = coroutine.promise().flow;
        flow->Pause();
        Begin(flow);
    }
    void await_resume() const;

private:
    friend class Scheduler;

    void Begin(std::shared_ptr<Flow> flow);

    /// The clock as the polls of one pass read it: it stands still within a frame.
    struct Moment {
        std::int64_t frame = 0;
        double elapsed = 0;
        double unscaledElapsed = 0;
    };

    static Moment Now() { return {Time::FrameCount(), Time::Elapsed(), Time::UnscaledElapsed()}; }

    /// Polled for every waiting flow each frame, so the common waits, for a frame or a time, are told inline.
    bool IsDue(const Moment& now) const
    {
        // Game time never runs backwards from zero, so a wait without an end time needs no clock.
        return !(now.frame < _firstFrame || (_endTime > 0 && Elapsed(now) < _endTime));
    }
    double Elapsed() const { return _isUnscaled ? Time::UnscaledElapsed() : Time::Elapsed(); }
    double Elapsed(const Moment& now) const { return _isUnscaled ? now.unscaledElapsed : now.elapsed; }
    bool Holds();

    Phase _phase;
    CancellationToken _token;
    std::int64_t _firstFrame = 0;
    double _endTime = 0;
    bool _isUnscaled = false;
    bool _cancelsImmediately = false;
    bool _suppressesCancellation = false;
    Condition _condition;
    std::exception_ptr _conditionError;
};

struct [[nodiscard("co_await it")]] Wait::Suppressed : Wait {
    bool await_resume() const
    {
        Wait::await_resume();
        return _token.IsCancelled();
    }
};

/// The next frame's update, or another of its phases.
Wait NextFrame(CancellationToken token = {});
Wait NextFrame(Phase phase, CancellationToken token = {});
Wait DelayFrames(int frames, CancellationToken token = {});

/// The next fixed step; `Time::DeltaTime` is the fixed delta there.
Wait NextFixedStep(CancellationToken token = {});

/// The end of this frame, after the late updates.
Wait EndOfFrame(CancellationToken token = {});

/// The first later frame at or past the given seconds of game time, or of real time.
Wait Delay(float seconds, CancellationToken token = {});
Wait DelayUnscaled(float seconds, CancellationToken token = {});

/// The first update at which the condition holds, or no longer holds. It is not tested before the first poll.
Wait WaitUntil(Wait::Condition condition, CancellationToken token = {});
Wait WaitWhile(Wait::Condition condition, CancellationToken token = {});

/// Ends the flow as cancelled if the token is; otherwise goes on without waiting.
struct [[nodiscard("co_await it")]] EndIfCancelled {
    explicit EndIfCancelled(const CancellationToken& token) : _isCancelled(token.IsCancelled()) {}

    bool await_ready() const { return !_isCancelled; }
    void await_suspend(auto coroutine) const { coroutine.promise().flow->Suspend()->Cancel(); }
    void await_resume() const {}

private:
    bool _isCancelled;
};

} // namespace engine
