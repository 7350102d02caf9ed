/*
 * Keeps freed blocks of up to kLargest bytes on lists, one for each size rounded up to kGrain, and
 * hands the newest out first. Take and Give must be told the same size, as a block carries no
 * record of its own. Each call sees only the lists of its own thread, so a block given on another
 * thread than it was taken on stays with the second.
 */
#include "engine/core/BlockPool.h"

#include <array>
#include <new>

#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif

namespace engine::BlockPool {
namespace {

constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargest = 2048;

// The link lies in the waiting block's own memory, so a list takes no storage beyond its head.
struct FreeBlock {
    FreeBlock* next;
};

// Each thread keeps its own, so none waits for a lock; the lists are kept until `Release` or the end of the process.
thread_local std::array<FreeBlock*, kLargest / kGrain> freeLists{};

// With a grain of 16, sizes 0 to 16 give list 0, 17 gives list 1 and 2048 gives list 127, the
// last.
std::size_t ListOf(std::size_t size)
{
    return (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain - 1;
}

/// A waiting block reads as freed to the address sanitizer, all but its link.
void MarkWaiting(FreeBlock* block, std::size_t size)
{
#if __has_feature(address_sanitizer)
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(block) + sizeof(FreeBlock),
                              (ListOf(size) + 1) * kGrain - sizeof(FreeBlock));
#endif
}

void MarkTaken(FreeBlock* block, std::size_t size)
{
#if __has_feature(address_sanitizer)
    ASAN_UNPOISON_MEMORY_REGION(block, (ListOf(size) + 1) * kGrain);
#endif
}

} // namespace

void* Take(std::size_t size)
{
    if (size > kLargest)
        return ::operator new(size);
    FreeBlock*& list = freeLists[ListOf(size)];
    // A new block gets the full rounded size, so it can later serve any size of its list: one made
    // for 20 bytes has 32 and may next hold 30.
    if (!list)
        return ::operator new((ListOf(size) + 1) * kGrain);
    FreeBlock* block = list;
    MarkTaken(block, size);
    list = block->next;
    return block;
}

void Give(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& list = freeLists[ListOf(size)];
    // The old head is read and linked in before the rest of the block is marked.
    auto* waiting = new (block) FreeBlock{list};
    list = waiting;
    MarkWaiting(waiting, size);
}

void Release() noexcept
{
    for (std::size_t list = 0; list < freeLists.size(); ++list) {
        while (FreeBlock* block = freeLists[list]) {
            freeLists[list] = block->next;
            // The list number gives back the block size, the reverse of ListOf: list 1 holds 32
            // bytes at a grain of 16.
            MarkTaken(block, (list + 1) * kGrain);
            ::operator delete(block);
        }
    }
}

// Counts rounded sizes, not those asked for, and walks every waiting block to do so.
std::size_t WaitingBytes() noexcept
{
    std::size_t bytes = 0;
    for (std::size_t list = 0; list < freeLists.size(); ++list) {
        for (const FreeBlock* block = freeLists[list]; block; block = block->next)
            bytes += (list + 1) * kGrain;
    }
    return bytes;
}

} // namespace engine::BlockPool
