#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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
/// The folder is the one that its path leads to after every link: reached through a link or by its own path, it is
/// one folder, with one lock.
class FolderLock : public std::enable_shared_from_this<FolderLock> {
public:
    /// Carries the lock in every folder the game owns, beside the folder itself. It is never written nor removed,
    /// and it holds no key.
    static constexpr std::string_view kFileName = "Saves.lock";

    /// The folder's lock for this process, shared by everyone in it who asks by whatever path; null while another
    /// process holds it.
    /// The folder and the file `kFileName` in it both carry the lock, so that a copy that cannot read the folder,
    /// which locks the file alone, is kept out as surely as one that can. Anything but a plain file under that name
    /// is set aside and told of in the log. A folder that cannot be opened or locked is an `Error`, except on a file
    /// system that keeps no locks, where the lock holds the folder without locking it and says so once in the log.
    static std::shared_ptr<FolderLock> Take(const std::filesystem::path& folder);

    /// Makes sure, before the game writes into the folder, that it is still the one this lock holds: one that was
    /// removed meanwhile is made again and taken, and so is a lock file that was removed or replaced, and another
    /// folder that a link leads to now. Raises an `Error` when another copy took them first, when they cannot be
    /// taken, or while the path is a link that leads to no folder, where nothing is ever made. Safe on any thread.
    void Keep(const std::filesystem::path& folder);

    /// What `Keep` set aside since this was last called, for the log, which only the main loop may write.
    std::vector<std::string> TakeNotices();

    struct Holding;
    FolderLock(std::filesystem::path folder, std::unique_ptr<Holding> holding);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    std::mutex _mutex;
    std::filesystem::path _folder;
    std::unique_ptr<Holding> _holding;
    std::vector<std::string> _notices;
};

} // namespace engine
