#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The "content" folder beside the running program.
std::filesystem::path ContentFolderBesideProgram();

/// This user's own folder for the named game's saves, created if need be.
std::filesystem::path UserDataFolder(const std::string& gameName);

} // namespace engine
