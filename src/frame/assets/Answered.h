#pragma once

#include "engine/async/Async.h"

namespace game {

/// A flow of the owner's that has already failed with the error given, for a request that is answered at once.
template <class T>
Async<T> Failed(const Object& owner, std::exception_ptr error)
{
    std::rethrow_exception(error);
    co_return T();
}

namespace detail {

template <class Result, class Value, class Step>
Async<Result> ThenLater(const Object& owner, Async<Value> request, Step step)
{
    co_return step(co_await request);
}

} // namespace detail

/// Starts a request and takes a step with what it gives, as one flow of the owner's. A request that is answered on
/// the spot, as one for a pooled instance is, is stepped at once, with no coroutine for it; an error, thrown or
/// awaited, fails the flow as it would a coroutine's. `start` runs before this returns, `step` perhaps later.
template <class Start, class Step>
auto Answered(const Object& owner, Start start, Step step)
{
    using Value = decltype(start().Result());
    using Result = std::invoke_result_t<Step&, Value>;
    try {
        Async<Value> request = start();
        if (request.IsDone() && !request.IsCancelled())
            return Async<Result>::Done(step(request.Result()));
        return detail::ThenLater<Result>(owner, std::move(request), std::move(step));
    } catch (...) {
        return Failed<Result>(owner, std::current_exception());
    }
}

} // namespace game
