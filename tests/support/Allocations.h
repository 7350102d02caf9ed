#pragma once

#include <functional>

namespace engine {

/// Only the address sanitizer reports allocations.
bool CanCountAllocations();

/// How many blocks this thread takes from the heap while the action runs.
int AllocationsDuring(const std::function<void()>& action);

} // namespace engine
