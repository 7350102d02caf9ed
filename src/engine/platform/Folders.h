#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// The "content" folder beside the running program.
std::filesystem::path ContentFolderBesideProgram();

/// The home folder that the system records for this user; empty when it records none.
std::string HomeFromPasswordDatabase();

/// This user's own folder for the named game's saves, created if need be. Raises an `Error` when no absolute folder
/// is known, rather than save in the root or wherever the game was started.
std::filesystem::path UserDataFolder(const std::string& gameName,
                                     const std::function<std::string()>& passwordHome = HomeFromPasswordDatabase);

/// Where a path leads after all its links, even when nothing is there: the folder that it names once every link on
/// the way is followed.
std::filesystem::path WhereItLeads(const std::filesystem::path& path);

/// Where the per-user data folders lie on a desktop: XDG_DATA_HOME when it is an absolute path, else
/// ~/.local/share, where ~ is HOME when that is absolute and else the home that `passwordHome` gives, which is asked
/// only then. Empty when none of them is an absolute path.
std::filesystem::path UserDataHome(const char* xdgDataHome, const char* home,
                                   const std::function<std::string()>& passwordHome);

} // namespace engine
