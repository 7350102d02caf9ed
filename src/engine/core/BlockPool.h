#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Recycles the small blocks that the frame loop makes and drops by the hundred, such as coroutine frames and the
/// flows behind them. A freed block waits on the list of its size for the next of that size, so a battle in its
/// steady state takes nothing more from the heap. Larger blocks go to the heap as usual.
namespace BlockPool {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

/// Hands the blocks waiting on this thread's lists back to the heap, for when a stretch of the game has ended and
/// its sizes may not be wanted again.
void Release() noexcept;

/// The bytes that wait on this thread's lists.
std::size_t WaitingBytes() noexcept;

} // namespace BlockPool

/// An allocator for `std::allocate_shared` and containers that draws on the pool.
template <class T>
struct PoolAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    using value_type = T;

    PoolAllocator() = default;

    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { BlockPool::Give(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using PooledVector = std::vector<T, PoolAllocator<T>>;

/// Makes a shared object, with its count, in one pooled block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args)
{
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

} // namespace engine
