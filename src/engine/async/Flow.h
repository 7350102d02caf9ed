#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <vector>

namespace engine {

/// The state behind an `Async`. Only the engine's awaitables deal with it.
/// Cancellation is not an exception: a cancelled coroutine is destroyed where it waits, and so are those awaiting it.
class Flow : public std::enable_shared_from_this<Flow> {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    Flow() = default;
    Flow(const Flow&) = delete;
    ~Flow();

    /// Cancels the flows whose owners are gone, before the owners' memory is freed.
    static void CancelOrphans();
    static void CancelAll();

    Status GetStatus() const { return _status; }
    bool IsPending() const { return _status == Status::Pending; }
    bool IsOrphan() const { return _isStopped || (_owner.IsSet() && !_owner.IsAlive()); }

    /// Gives the flow its coroutine, which is running.
    void Attach(std::coroutine_handle<> coroutine, const Object* owner);

    /// An awaitable calls this as the coroutine suspends, and keeps the result until it calls `Resume` or `Cancel`.
    std::shared_ptr<Flow> Suspend();
    /// The same for an awaitable that keeps a reference of its own, such as the promise's.
    void Pause() { _isRunning = false; }
    void Resume();
    void Cancel();

    /// Resumes it without asking again what the caller has just found: that it is pending and not an orphan.
    void Continue();

    /// Cancels the flow together with the flows of the same owner that it is waiting on.
    void Stop();

    /// Suspends until the other flow ends; its cancellation cancels this one unless it is suppressed.
    void Await(const std::shared_ptr<Flow>& other, bool suppressCancellation);

    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void Complete() { Finish(_error ? Status::Failed : Status::Succeeded); }

    /// Raises the flow's error, if it has one, which then counts as handled.
    void RethrowError();

private:
    struct Waiter {
        std::shared_ptr<Flow> flow;
        bool suppressesCancellation = false;
    };

    /// Half the calls come for flows that have ended already, so those return before the work's entry.
    void Finish(Status status)
    {
        if (IsPending())
            FinishPending(status);
    }
    void FinishPending(Status status);
    void Unlist();

    std::coroutine_handle<> _coroutine;
    ObjectId _owner;
    const std::type_info* _ownerClass = nullptr;
    Status _status = Status::Pending;
    bool _isRunning = false;
    bool _isStopped = false;
    bool _isErrorHandled = false;
    std::size_t _listIndex = 0;
    std::exception_ptr _error;
    PooledVector<Waiter> _waiters;
    std::weak_ptr<Flow> _awaited;
};

template <class T>
struct FlowOf : Flow {
    std::optional<T> result;
};

template <>
struct FlowOf<void> : Flow {};

} // namespace engine
