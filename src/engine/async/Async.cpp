/*
 * Waits in two passes, so that all the flows have ended before an error or cancellation is passed
 * on.
 */
#include "engine/async/Async.h"

namespace engine {

Async<> WhenAll(std::vector<Async<>> flows)
{
    std::exception_ptr firstError;
    for (const Async<>& flow : flows) {
        try {
            co_await flow.SuppressCancellation();
        } catch (...) {
            if (firstError)
                Log::Exception(std::current_exception());
            else
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
    // All have ended by now; awaiting a cancelled one cancels this flow too.
    for (const Async<>& flow : flows)
        co_await flow;
}

} // namespace engine
