/*
 * Checks a pool that keeps freed blocks by rounded size and hands them out again. Its state is
 * static and outlasts a test, so the test that counts bytes releases the pool first.
 */
#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BlockPool, HandsAFreedBlockToTheNextOfItsSizeOnly)
{
    void* first = BlockPool::Take(40);
    BlockPool::Give(first, 40);
    // Taken while the smaller block waits, which must not be handed out for it.
    void* larger = BlockPool::Take(200);
    void* same = BlockPool::Take(33); // rounds up to the same size
    EXPECT_EQ(same, first);
    EXPECT_NE(larger, first);
    BlockPool::Give(same, 33);
    BlockPool::Give(larger, 200);
}

TEST(BlockPool, CountsWhatWaitsAndHandsItAllBackOnRelease)
{
    BlockPool::Release();
    void* small = BlockPool::Take(40);
    void* large = BlockPool::Take(300);
    BlockPool::Give(small, 40);
    BlockPool::Give(large, 300);
    // A request of 40 bytes is kept as 48 and one of 300 as 304.
    EXPECT_EQ(BlockPool::WaitingBytes(), 48u + 304u) << "each waits at its rounded size";

    BlockPool::Release();
    EXPECT_EQ(BlockPool::WaitingBytes(), 0u);
    void* again = BlockPool::Take(40); // from the heap now
    BlockPool::Give(again, 40);
    EXPECT_EQ(BlockPool::WaitingBytes(), 48u);
    BlockPool::Release();
}

TEST(BlockPool, AWaitingBlockStillReadsAsFreedToTheSanitizer)
{
#if __has_feature(address_sanitizer)
    // Reads 16 bytes into the freed block, in a child process that is expected to die; volatile
    // keeps the unused read from being dropped.
    EXPECT_DEATH(
        {
            auto* numbers = static_cast<int*>(BlockPool::Take(64));
            BlockPool::Give(numbers, 64);
            [[maybe_unused]] const volatile int stale = numbers[4];
        },
        "use-after-poison");
#else
    GTEST_SKIP() << "needs the address sanitizer";
#endif
}

} // namespace
} // namespace engine
