/*
 * Counts heap blocks per thread through hooks of the address sanitizer, and measures an action as
 * the difference between two readings of a running counter.
 */
#include "support/Allocations.h"

#include <stdexcept>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace engine {
namespace {

thread_local long long allocationCount = 0;

} // namespace

bool CanCountAllocations()
{
#if __has_feature(address_sanitizer)
    // Being static, this installs the hooks once, on the first call; a second pair would count
    // each block twice.
    static const bool isHooked = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++allocationCount; }, [](const volatile void*) {});
    return isHooked;
#else
    return false;
#endif
}

int AllocationsDuring(const std::function<void()>& action)
{
    if (!CanCountAllocations())
        throw std::logic_error("This build cannot count allocations");
    const long long before = allocationCount;
    action();
    return static_cast<int>(allocationCount - before);
}

} // namespace engine
