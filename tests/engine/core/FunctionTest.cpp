/*
 * Checks a function wrapper that holds small closures in place and larger ones in a pool. The
 * owner count of a captured shared pointer tells how many closures are alive, so a leaked or
 * doubly freed one shows as a wrong number.
 */
#include "engine/core/Function.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>

namespace engine {
namespace {

TEST(Function, KeepsSmallAndLargeClosuresAliveForEachCopyAndFreesThemWithTheLast)
{
    const auto share = std::make_shared<int>(7);
    const std::array<double, 12> bulk{1, 2, 3};
    const std::vector<std::pair<std::string, Function<int(int)>>> cases = {
        {"in place", [share](int add) { return *share + add; }},
        {"in the pool", [share, bulk](int add) { return *share + add + static_cast<int>(bulk[2]); }},
    };
    for (const auto& [name, original] : cases) {
        SCOPED_TRACE(name);
        // Counted here because the cases hold owners of their own.
        const long owners = share.use_count();
        Function<int(int)> copy = original;
        Function<int(int)> moved = std::move(copy);
        // The copy added one owner and the move none.
        EXPECT_EQ(share.use_count(), owners + 1);
        EXPECT_FALSE(copy); // NOLINT(bugprone-use-after-move): a moved-from one is empty
        EXPECT_EQ(moved(1), original(1));
        copy = moved;
        moved = nullptr;
        EXPECT_EQ(copy(0), original(0));
        // Assigning made a second closure and clearing the other freed one, which leaves one
        // again.
        EXPECT_EQ(share.use_count(), owners + 1);
        copy = {};
        EXPECT_EQ(share.use_count(), owners);
    }
}

TEST(Function, IsEmptyWhenMadeFromNothingAndRaisesWhenCalledSo)
{
    int (*none)(int) = nullptr;
    // A null function pointer and an empty std::function must be recognised as nothing, not
    // wrapped as something callable.
    const std::vector<Function<int(int)>> empties = {{}, nullptr, none, std::function<int(int)>()};
    for (const Function<int(int)>& empty : empties) {
        EXPECT_TRUE(empty == nullptr);
        EXPECT_THROW(empty(1), std::bad_function_call);
    }
    const Function<int(int)> doubled = [](int value) { return value * 2; };
    EXPECT_EQ(Function<int(int)>(std::function<int(int)>(doubled))(4), 8);
}

TEST(Function, CallsAMutableClosureInPlace)
{
    // Two calls give 1 and then 2, so the calls work on the stored closure and not on a copy.
    const Function<int()> counter = [count = 0]() mutable { return ++count; };
    counter();
    EXPECT_EQ(counter(), 2);
}

} // namespace
} // namespace engine
