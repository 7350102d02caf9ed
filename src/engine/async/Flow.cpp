#include "engine/async/Flow.h"

#include "engine/core/Log.h"
#include "engine/reflect/Type.h"

namespace engine {
namespace {

/// Every flow that still has its coroutine.
std::vector<Flow*>& LiveFlows()
{
    static std::vector<Flow*> flows;
    return flows;
}

/// What the last search for orphans left behind. Only an owner's end or a stop makes a new orphan, so while neither
/// has happened since, and no orphan was left running, another search would find nothing.
struct OrphanSearch {
    std::uint64_t ownerEnds = 0;
    bool isDue = false;
};

OrphanSearch& LastOrphanSearch()
{
    static OrphanSearch search;
    return search;
}

} // namespace

Flow::~Flow()
{
    if (_error && !_isErrorHandled)
        Log::Exception(_error, _ownerClass ? Type::Of(*_ownerClass).Name() : "");
}

void Flow::CancelOrphans()
{
    OrphanSearch& last = LastOrphanSearch();
    if (!last.isDue && last.ownerEnds == ObjectId::WatchedEnds())
        return;
    // Cancelling may end more owners and stop more flows, so the search goes on until it finds none.
    bool isRunningOrphanLeft = false;
    for (bool isCancelling = true; isCancelling;) {
        std::vector<std::shared_ptr<Flow>> doomed;
        isRunningOrphanLeft = false;
        for (Flow* flow : LiveFlows()) {
            if (!flow->IsOrphan())
                continue;
            if (flow->_isRunning)
                isRunningOrphanLeft = true;
            else
                doomed.push_back(flow->shared_from_this());
        }
        for (const auto& flow : doomed)
            flow->Cancel();
        isCancelling = !doomed.empty();
    }
    last = {ObjectId::WatchedEnds(), isRunningOrphanLeft};
}

void Flow::CancelAll()
{
    // All are stopped first, so that none of them resumes to see another's cancellation.
    for (Flow* flow : LiveFlows())
        flow->_isStopped = true;
    LastOrphanSearch().isDue = true;
    CancelOrphans();
}

void Flow::Attach(std::coroutine_handle<> coroutine, const Object* owner)
{
    _coroutine = coroutine;
    _isRunning = true;
    if (owner) {
        _owner = owner->InstanceId();
        _ownerClass = &typeid(*owner);
        _owner.Watch();
        if (!_owner.IsAlive())
            LastOrphanSearch().isDue = true;
    }
    _listIndex = LiveFlows().size();
    LiveFlows().push_back(this);
}

std::shared_ptr<Flow> Flow::Suspend()
{
    Pause();
    return shared_from_this();
}

void Flow::Resume()
{
    if (!IsPending())
        return;
    if (IsOrphan()) {
        Cancel();
        return;
    }
    Continue();
}

void Flow::Continue()
{
    _isRunning = true;
    _awaited.reset();
    _coroutine.resume();
}

void Flow::Cancel()
{
    if (_isRunning) {
        _isStopped = true; // it ends at its next wait
        LastOrphanSearch().isDue = true;
    } else
        Finish(Status::Cancelled);
}

void Flow::Stop()
{
    const std::shared_ptr<Flow> nested = _awaited.lock();
    const bool stopsNested = nested && nested->_coroutine && (nested->_owner == _owner || !nested->_owner.IsSet());
    Cancel();
    if (stopsNested)
        nested->Stop();
}

void Flow::Await(const std::shared_ptr<Flow>& other, bool suppressCancellation)
{
    std::shared_ptr<Flow> self = Suspend();
    if (other->IsPending()) {
        _awaited = other;
        other->_waiters.push_back({std::move(self), suppressCancellation});
    } else {
        Cancel();
    }
}

void Flow::RethrowError()
{
    _isErrorHandled = true;
    if (_error)
        std::rethrow_exception(_error);
}

void Flow::FinishPending(Status status)
{
    const std::shared_ptr<Flow> self = shared_from_this();
    _status = status;
    _isRunning = false;
    if (_coroutine) {
        Unlist();
        std::exchange(_coroutine, nullptr).destroy();
    }
    if (_waiters.empty())
        return;
    for (const Waiter& waiter : std::exchange(_waiters, {})) {
        if (status == Status::Cancelled && !waiter.suppressesCancellation)
            waiter.flow->Cancel();
        else
            waiter.flow->Resume();
    }
}

void Flow::Unlist()
{
    std::vector<Flow*>& flows = LiveFlows();
    flows[_listIndex] = flows.back();
    flows[_listIndex]->_listIndex = _listIndex;
    flows.pop_back();
}

} // namespace engine
