#pragma once

#include <filesystem>

namespace engine {

/// Makes a child a player who may write in a folder of mode 0303 but not read it; root reads anyway.
void BecomeNobody();

/// Whether another copy of the game, a process of its own, could take the folder now. One that fails to tell is no
/// refusal, and fails the test.
bool AnotherProcessCanTake(const std::filesystem::path& folder, bool asNobody = false);

} // namespace engine
