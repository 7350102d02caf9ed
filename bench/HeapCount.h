#pragma once

#include <cstdint>

namespace game {

/// How many blocks this thread has taken from the heap so far. The measure program counts them in its own
/// operator new, so the figure covers the game's containers, strings, closures and coroutine frames alike.
std::int64_t HeapAllocations();

} // namespace game
