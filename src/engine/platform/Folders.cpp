#include "engine/platform/Folders.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

/// Far more than any entry of the password database takes.
constexpr std::size_t kMaxEntryBytes = 1 << 20;

fs::path TakePath(char* path, std::string_view what)
{
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    if (!owned)
        throw Error("The {} folder is not available ({})", what, SDL_GetError());
    return owned.get();
}

} // namespace

fs::path ContentFolderBesideProgram()
{
    const auto folder = TakePath(SDL_GetBasePath(), "program's") / "content";
    if (!fs::is_directory(folder))
        throw Error("The content folder is missing: {}", folder.string());
    return folder;
}

std::string HomeFromPasswordDatabase()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < kMaxEntryBytes)
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir ? found->pw_dir : "";
}

fs::path UserDataHome(const char* xdgDataHome, const char* home, const std::function<std::string()>& passwordHome)
{
    // An empty or relative value is to be ignored, as if it were not set.
    const auto isAbsolute = [](const char* path) { return path && fs::path(path).is_absolute(); };
    if (isAbsolute(xdgDataHome))
        return xdgDataHome;
    if (isAbsolute(home))
        return fs::path(home) / ".local" / "share";
    if (const std::string recorded = passwordHome(); isAbsolute(recorded.c_str()))
        return fs::path(recorded) / ".local" / "share";
    return {};
}

fs::path UserDataFolder(const std::string& gameName, const std::function<std::string()>& passwordHome)
{
#if defined(__linux__) && !defined(__ANDROID__)
    const fs::path base = UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), passwordHome);
    // Not the root nor the folder it was started in, as a home that is empty or relative would give.
    if (base.empty())
        throw Error("No folder to save in was found: HOME is not an absolute path, and neither is the home that the "
                    "system records for this user");
    const fs::path folder = base / gameName;
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure)
        throw Error("The save folder is not available ({}: {})", folder.string(), failure.message());
    return folder;
#else
    return TakePath(SDL_GetPrefPath("", gameName.c_str()), "save");
#endif
}

namespace {

/// Carries the lock of a folder that the game may write in but not read, as a player may set one: such a folder
/// cannot be opened, so it cannot carry its own lock.
constexpr char kLockFileName[] = "Saves.lock";

/// Whether the lock is taken; false while another process holds it. On a file system that keeps no locks it is
/// taken without locking anything, and that is said once in the log.
bool TryLock(int descriptor, const fs::path& folder)
{
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    const int why = errno;
    if (why == EWOULDBLOCK)
        return false;
    if (why != ENOLCK && why != EOPNOTSUPP)
        throw Error("The game cannot tell whether another copy of it uses {}: {}", folder.string(),
                    std::generic_category().message(why));
    // Some network and virtual file systems keep no locks: there it is up to the player to run one copy at a time.
    static std::once_flag told;
    std::call_once(told, [&] {
        Log::Warning(
            "The file system of {} keeps no locks, so nothing stops a second copy of the game from using it: {}",
            folder.string(), std::generic_category().message(why));
    });
    return true;
}

} // namespace

std::shared_ptr<FolderLock> FolderLock::Take(const fs::path& folder)
{
    struct Held {
        pid_t process = 0; // a child made by fork() holds nothing of its parent's
        std::weak_ptr<FolderLock> lock;
    };
    static std::mutex mutex;
    static std::map<fs::path, Held> held;
    const std::lock_guard lock(mutex);
    std::error_code failure;
    const fs::path key = fs::weakly_canonical(folder, failure);
    if (auto shared = held[key].lock.lock(); shared && held[key].process == getpid())
        return shared;

    // The folder itself carries the lock, so that no file of it can be deleted from under the lock. One that may be
    // written but not read has a file carry it instead, which a copy that can read the folder heeds as well. Only a
    // lock that is taken owns the folder: one that cannot be opened could hide another copy that plays there.
    const fs::path lockFile = folder / kLockFileName;
    const int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isUnreadable = folderDescriptor < 0 && errno == EACCES;
    if (folderDescriptor < 0 && !isUnreadable)
        throw Error("The game cannot tell whether another copy of it uses {}, which it cannot open: {}",
                    folder.string(), std::generic_category().message(errno));
    // Opened without following a link or waiting on a pipe, and never written.
    const int fileFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (isUnreadable ? O_CREAT : 0);
    const int fileDescriptor = open(lockFile.c_str(), fileFlags, 0600);
    if (isUnreadable && fileDescriptor < 0)
        throw Error("The game cannot tell whether another copy of it uses {}, which it cannot read, nor lock through "
                    "{}: {}",
                    folder.string(), lockFile.filename().string(), std::generic_category().message(errno));
    auto taken = std::make_shared<FolderLock>(folderDescriptor, fileDescriptor);
    for (const int descriptor : {folderDescriptor, fileDescriptor}) {
        if (descriptor >= 0 && !TryLock(descriptor, folder))
            return nullptr;
    }
    held[key] = {getpid(), taken};
    return taken;
}

FolderLock::~FolderLock()
{
    for (const int descriptor : {_folderDescriptor, _fileDescriptor}) {
        if (descriptor >= 0)
            close(descriptor);
    }
}

} // namespace engine
