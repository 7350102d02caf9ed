#include "HeapCount.h"

#include <cstdlib>
#include <new>

namespace game {
namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t HeapAllocations()
{
    return allocations;
}

} // namespace game

// The standard library's array, nothrow and sized forms all call these four, so replacing them counts every form.
void* operator new(std::size_t size)
{
    ++game::allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    ++game::allocations;
    const auto bytes = static_cast<std::size_t>(alignment);
    if (void* block = std::aligned_alloc(bytes, (size + bytes - 1) / bytes * bytes)) // a whole number of alignments
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept
{
    std::free(block);
}
