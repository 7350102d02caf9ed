#pragma once

#include <new>
#include <system_error>

namespace engine {

/// Runs `start`, which starts a thread and gives what stands for it. A thread's stack is memory too: one that cannot
/// be had raises `std::bad_alloc`, and ends the game as any memory that ran out does.
template <class Start>
auto StartThread(Start&& start)
{
    try {
        return start();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::resource_unavailable_try_again)
            throw std::bad_alloc();
        throw;
    }
}

} // namespace engine
