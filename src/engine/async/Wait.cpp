/*
 * Builds the waits that flows suspend on and passes them to the scheduler. The free functions pick
 * a phase and the chained setters say when the wait is over. Nothing is queued until the wait is
 * awaited; from then on the scheduler holds its address, so it must stay put in the coroutine's
 * frame. Polls test frame and time first, and the condition only once both have passed.
 */
#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame times are single precision: without this, sixty steps of 1/60 could fall just short of a second.
constexpr double kTimeTolerance = 1e-6;

} // namespace

Wait&& Wait::AfterFrames(int frames) &&
{
    // One frame from frame 10 is due at 11; zero is due at the first poll.
    _firstFrame = Time::FrameCount() + frames;
    return std::move(*this);
}

Wait&& Wait::AfterSeconds(float seconds, bool unscaled) &&
{
    // Set first, since Elapsed picks its clock by it.
    _isUnscaled = unscaled;
    _endTime = Elapsed() + seconds - kTimeTolerance;
    // Even a delay of zero seconds waits for the next frame.
    return std::move(*this).AfterFrames(1);
}

Wait&& Wait::Until(Condition condition) &&
{
    _condition = std::move(condition);
    return std::move(*this);
}

Wait&& Wait::At(Phase phase) &&
{
    _phase = phase;
    return std::move(*this);
}

Wait&& Wait::CancelImmediately() &&
{
    _cancelsImmediately = true;
    return std::move(*this);
}

Wait::Suppressed Wait::SuppressCancellation() &&
{
    _suppressesCancellation = true;
    return {std::move(*this)};
}

void Wait::await_resume() const
{
    if (_conditionError)
        std::rethrow_exception(_conditionError);
}

void Wait::Begin(std::shared_ptr<Flow> flow)
{
    Scheduler::Current().Enqueue(std::move(flow), *this);
}

bool Wait::Holds()
{
    try {
        return _condition();
    } catch (...) {
        // Kept for await_resume to raise inside the waiting flow, rather than let it escape into
        // the scheduler's pass.
        _conditionError = std::current_exception();
        return true;
    }
}

Wait NextFrame(CancellationToken token)
{
    return DelayFrames(1, std::move(token));
}

Wait NextFrame(Phase phase, CancellationToken token)
{
    return NextFrame(std::move(token)).At(phase);
}

Wait DelayFrames(int frames, CancellationToken token)
{
    // Built in place: every step of every flight waits for the next frame.
    Wait wait(Phase::Update, std::move(token));
    (void)std::move(wait).AfterFrames(frames);
    return wait;
}

Wait NextFixedStep(CancellationToken token)
{
    // With no first frame set, the phase's next poll ends it, even within this frame.
    return {Phase::FixedUpdate, std::move(token)};
}

Wait EndOfFrame(CancellationToken token)
{
    return {Phase::EndOfFrame, std::move(token)};
}

Wait Delay(float seconds, CancellationToken token)
{
    return Wait(Phase::Update, std::move(token)).AfterSeconds(seconds, false);
}

Wait DelayUnscaled(float seconds, CancellationToken token)
{
    return Wait(Phase::Update, std::move(token)).AfterSeconds(seconds, true);
}

Wait WaitUntil(Wait::Condition condition, CancellationToken token)
{
    return Wait(Phase::Update, std::move(token)).Until(std::move(condition));
}

Wait WaitWhile(Wait::Condition condition, CancellationToken token)
{
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, std::move(token));
}

} // namespace engine
