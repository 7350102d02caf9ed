#pragma once

#include "engine/async/Flow.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <type_traits>

namespace engine {

template <class T>
class Async;
template <class T>
class AsyncSource;

namespace detail {

template <class T>
struct PromiseResult {
    void return_value(T value) { flow->result.emplace(std::move(value)); }

    std::shared_ptr<FlowOf<T>> flow = MakePooled<FlowOf<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() {}

    std::shared_ptr<FlowOf<void>> flow = MakePooled<FlowOf<void>>();
};

template <class T>
struct Promise : PromiseResult<T> {
    struct End : std::suspend_always {
        void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept { coroutine.promise().flow->Complete(); }
    };

    Promise() = default;

    // Frames come and go with every shot and wait, so they are recycled rather than taken from the heap.
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Give(frame, size); }

    /// The first argument of a member coroutine is its object.
    template <class First>
        requires std::convertible_to<First*, const Object*>
    Promise(First& first, auto&...) : owner(&first)
    {}

    Async<T> get_return_object()
    {
        this->flow->Attach(std::coroutine_handle<Promise>::from_promise(*this), owner);
        return Async<T>(this->flow);
    }

    std::suspend_never initial_suspend() { return {}; }
    End final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->flow->SetError(std::current_exception()); }

    const Object* owner = nullptr;
};

} // namespace detail

/// A flow: a coroutine that starts at once and goes on whether or not anyone holds or awaits it.
/// A member coroutine belongs to its object and is cancelled, never resumed, once that is destroyed.
/// An error reaches whoever awaits the flow, or else the log. Take parameters by value.
template <class T = void>
class [[nodiscard("co_await it, or call Forget()")]] Async {
public:
    using promise_type = detail::Promise<T>;

    /// A flow that has already finished: return `{}` or `Async<bool>::Done(true)` where nothing waits.
    Async() = default;

    template <class Value>
    static Async Done(Value&& value)
    {
        auto flow = MakePooled<FlowOf<T>>();
        flow->result.emplace(std::forward<Value>(value));
        flow->Complete();
        return Async(std::move(flow));
    }

    /// Says that the flow is left to run by itself.
    void Forget() const {}

    bool IsDone() const { return !_flow || !_flow->IsPending(); }
    bool IsCancelled() const { return _flow && _flow->GetStatus() == Flow::Status::Cancelled; }

    /// Ends the flow where it waits, and the flows of the same object nested in it.
    void Stop() const
    {
        if (const auto flow = _flow)
            flow->Stop();
    }

    /// The result of a finished flow. Raises the flow's error if it failed.
    T Result() const
    {
        if (!IsDone() || IsCancelled())
            throw Error("The flow has no result: it is still running or was cancelled");
        if (_flow)
            _flow->RethrowError();
        if constexpr (!std::is_void_v<T>) {
            if (_flow)
                return *_flow->result;
            if constexpr (std::is_default_constructible_v<T>)
                return T();
            else
                throw Error("The flow was never started");
        }
    }

    /// Awaiting this goes on after a cancellation. It gives true if the flow was cancelled,
    /// or, for a flow with a result, an optional that is empty then.
    auto SuppressCancellation() const { return Suppressed{*this}; }

    bool await_ready() const { return IsDone() && !IsCancelled(); }
    void await_suspend(auto coroutine) const { coroutine.promise().flow->Await(_flow, false); }
    T await_resume() const { return Result(); }

private:
    friend promise_type;
    friend AsyncSource<T>;

    struct Suppressed;

    explicit Async(std::shared_ptr<FlowOf<T>> flow) : _flow(std::move(flow)) {}

    std::shared_ptr<FlowOf<T>> _flow;
};

template <class T>
struct Async<T>::Suppressed {
    bool await_ready() const { return async.IsDone(); }
    void await_suspend(auto coroutine) const { coroutine.promise().flow->Await(async._flow, true); }

    auto await_resume() const
    {
        if constexpr (std::is_void_v<T>) {
            if (!async.IsCancelled())
                async.Result();
            return async.IsCancelled();
        } else {
            return async.IsCancelled() ? std::optional<T>() : std::optional<T>(async.Result());
        }
    }

    Async async;
};

/// A flow that is finished by hand, from a callback. Dropping it unfinished cancels those who wait.
template <class T = void>
class AsyncSource {
public:
    AsyncSource() = default;
    AsyncSource(AsyncSource&& other) noexcept { _flow.swap(other._flow); }
    ~AsyncSource() { Cancel(); }

    AsyncSource& operator=(AsyncSource&& other) noexcept
    {
        _flow.swap(other._flow);
        return *this;
    }

    Async<T> Get() const { return Async<T>(_flow); }
    bool IsDone() const { return !_flow->IsPending(); }

    /// Resumes those who wait, at once. Only the first outcome counts.
    template <class... Value>
    void Complete(Value&&... value)
    {
        if (IsDone())
            return;
        if constexpr (!std::is_void_v<T>)
            _flow->result.emplace(std::forward<Value>(value)...);
        _flow->Complete();
    }

    void Cancel() { _flow->Cancel(); }

private:
    std::shared_ptr<FlowOf<T>> _flow = MakePooled<FlowOf<T>>();
};

/// Runs a clean-up when the scope is left, by return, error or cancellation, unless the owner is gone by then.
template <class Action>
class [[nodiscard]] Finally {
public:
    Finally(Ref<const Object> owner, Action action) : _owner(owner), _action(std::move(action)) {}
    Finally(const Finally&) = delete;

    ~Finally()
    {
        if (_owner)
            RunGuarded(_action);
    }

private:
    Ref<const Object> _owner;
    Action _action;
};

/// Starts any awaitable, such as a delay or a tween, as a flow of its own.
Async<> AsAsync(auto awaitable)
{
    co_await awaitable;
}

/// Waits for all the flows, then raises the first error or passes on the first cancellation among them.
Async<> WhenAll(std::vector<Async<>> flows);

template <class T>
Async<std::vector<T>> WhenAll(std::vector<Async<T>> flows)
{
    std::vector<T> results;
    for (const Async<T>& flow : flows)
        results.push_back(co_await flow);
    co_return results;
}

/// The same for a mix of flows, waits and tweens.
template <class First, class Second, class... Rest>
Async<> WhenAll(First first, Second second, Rest... rest)
{
    return WhenAll(std::vector{AsAsync(std::move(first)), AsAsync(std::move(second)), AsAsync(std::move(rest))...});
}

} // namespace engine
