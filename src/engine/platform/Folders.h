#pragma once

#include <filesystem>
#include <functional>
#include <memory>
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

/// Where the per-user data folders lie on a desktop: XDG_DATA_HOME when it is an absolute path, else
/// ~/.local/share, where ~ is HOME when that is absolute and else the home that `passwordHome` gives, which is asked
/// only then. Empty when none of them is an absolute path.
std::filesystem::path UserDataHome(const char* xdgDataHome, const char* home,
                                   const std::function<std::string()>& passwordHome);

/// A folder that one process at a time may own. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// The folder's lock for this process, shared by everyone in it who asks; null while another process holds it.
    /// A folder that may be written but not read is locked through a file "Saves.lock" in it. A folder that cannot
    /// be opened or locked is an `Error`, except on a file system that keeps no locks, where the lock holds the
    /// folder without locking it and says so once in the log.
    static std::shared_ptr<FolderLock> Take(const std::filesystem::path& folder);

    /// Either descriptor may be -1.
    FolderLock(int folderDescriptor, int fileDescriptor)
        : _folderDescriptor(folderDescriptor), _fileDescriptor(fileDescriptor)
    {}
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _folderDescriptor;
    int _fileDescriptor;
};

} // namespace engine
