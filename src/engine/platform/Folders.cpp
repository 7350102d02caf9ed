#include "engine/platform/Folders.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/FileWriter.h"

#include <SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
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

/// How many links the system follows in a row before it gives up.
constexpr int kMaxLinks = 40;

/// Where a path leads after all its links, for the log, even when nothing is there.
fs::path WhereItLeads(const fs::path& path)
{
    // Followed one by one: nothing that leads nowhere can be made canonical.
    std::error_code failure;
    fs::path leads = path;
    for (int hop = 0; hop < kMaxLinks && fs::is_symlink(fs::symlink_status(leads, failure)); ++hop) {
        const fs::path target = fs::read_symlink(leads, failure);
        if (failure)
            break;
        leads = target.is_absolute() ? target : leads.parent_path() / target;
    }
    const fs::path canonical = fs::weakly_canonical(leads, failure);
    return failure ? leads : canonical;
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
    // A link on the way that leads nowhere may lead to a disk that is not mounted now: what it names is not the
    // game's to make.
    fs::path way;
    for (const fs::path& part : folder) {
        way /= part;
        if (!fs::is_symlink(fs::symlink_status(way, failure)) || fs::exists(fs::status(way, failure)))
            continue;
        // The folder itself, or one on the way to it.
        const std::string link =
            way == folder ? fmt::format("The save folder {}", folder.string())
                          : fmt::format("{}, on the way to the save folder {},", way.string(), folder.string());
        if (failure == std::errc::too_many_symbolic_link_levels)
            throw Error("{} is a link that leads round in a circle", link);
        throw Error("{} is a link to {}, which is not there. The game makes no folder there, as it may lie on a disk "
                    "that is not mounted now: mount it, or let the link lead to a folder",
                    link, WhereItLeads(way).string());
    }
    fs::create_directories(folder, failure);
    if (failure)
        throw Error("The save folder is not available ({}: {})", folder.string(), failure.message());
    return folder;
#else
    return TakePath(SDL_GetPrefPath("", gameName.c_str()), "save");
#endif
}

namespace {

/// How often a lock file that keeps being replaced under the game's hands is tried before the game gives up.
constexpr int kLockFileAttempts = 5;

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

/// Closes the descriptor when it goes, unless it was handed on.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Descriptor()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// A folder or a file, as the system knows it whatever its name.
using Identity = std::pair<dev_t, ino_t>;

Identity IdentityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino};
}

} // namespace

struct FolderLock::Holding {
    Descriptor folder, file; // either may be -1
    Identity folderIdentity{}, fileIdentity{};
};

namespace {

/// What stands under the path itself, a link not followed; nothing when nothing does.
std::optional<struct stat> StatusOf(const fs::path& path)
{
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

/// What the path leads to after every link; nothing when nothing is there.
std::optional<struct stat> LeadsTo(const fs::path& path)
{
    struct stat status{};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

std::string_view KindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return "a link";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "something that is not a plain file";
}

/// The lock file, made if need be, after whatever else stood under its name was moved out of the way: a link or a
/// folder planted there is never a reason not to play. Its descriptor, or -1 with errno set.
int OpenLockFile(const fs::path& lockFile, std::vector<std::string>& told)
{
    for (int attempt = 0; attempt < kLockFileAttempts; ++attempt) {
        // Looked at before it is opened, so that no device planted there is ever opened.
        if (const auto found = StatusOf(lockFile); found && !S_ISREG(found->st_mode)) {
            const fs::path folder = lockFile.parent_path();
            const fs::path kept = folder / FreeUnreadableName(folder, lockFile.filename().string());
            if (rename(lockFile.c_str(), kept.c_str()) != 0)
                return -1;
            told.push_back(fmt::format("Found {} under the name {}, and kept it as \"{}\"", KindOf(found->st_mode),
                                       lockFile.string(), kept.filename().string()));
        }
        // Opened without following a link or waiting on a pipe, and never written. It stays empty, so anyone may
        // read it: a copy started by another user heeds the lock as well.
        const int descriptor =
            open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
        if (descriptor < 0 && errno != ELOOP && errno != EISDIR)
            return -1;
        struct stat opened{};
        if (descriptor >= 0 && fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode))
            return descriptor;
        // Something else was put there between the look and the opening: it is moved away in turn.
        if (descriptor >= 0)
            close(descriptor);
    }
    errno = ELOOP;
    return -1;
}

/// Locks the file that carries the folder's lock; false while another process holds it. Where the folder's own
/// lock is held, a folder that takes no writes may lack the file: no other copy can make one there either.
bool TakeLockFile(const fs::path& folder, FolderLock::Holding& holding, std::vector<std::string>& told)
{
    const fs::path lockFile = folder / FolderLock::kFileName;
    for (int attempt = 0; attempt < kLockFileAttempts; ++attempt) {
        Descriptor file(OpenLockFile(lockFile, told));
        if (file.Get() < 0) {
            const int why = errno;
            if (holding.folder.Get() >= 0 && (why == EACCES || why == EPERM || why == EROFS))
                return true;
            throw Error("The game cannot tell whether another copy of it uses {}, as it cannot lock {}: {}",
                        folder.string(), lockFile.string(), std::generic_category().message(why));
        }
        if (!TryLock(file.Get(), folder))
            return false;
        // A copy that found something else under the name moves it aside, and may so have moved this file just
        // before it locks one of its own: only the file that stands under the name counts.
        struct stat locked{};
        const auto standing = StatusOf(lockFile);
        if (fstat(file.Get(), &locked) == 0 && standing && IdentityOf(*standing) == IdentityOf(locked)) {
            holding.file = std::move(file);
            holding.fileIdentity = IdentityOf(locked);
            return true;
        }
    }
    throw Error("The game cannot tell whether another copy of it uses {}: {} keeps being replaced", folder.string(),
                lockFile.string());
}

/// The locks of the folder, or null while another process holds either.
std::unique_ptr<FolderLock::Holding> TryTake(const fs::path& folder, std::vector<std::string>& told)
{
    // The folder itself carries the lock, so that no file of it can be deleted from under the lock, and so that an
    // older copy of the game, which locks nothing else where it can read the folder, is kept out. One that may be
    // written but not read cannot be opened: the file alone carries its lock, and the file is locked in every
    // folder so that a copy that cannot read it heeds one that can. Only a lock that is taken owns the folder: one
    // that cannot be opened could hide another copy that plays there.
    auto holding = std::make_unique<FolderLock::Holding>();
    holding->folder = Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status{};
    if (holding->folder.Get() < 0 && errno != EACCES)
        throw Error("The game cannot tell whether another copy of it uses {}, which it cannot open: {}",
                    folder.string(), std::generic_category().message(errno));
    if ((holding->folder.Get() >= 0 ? fstat(holding->folder.Get(), &status) : stat(folder.c_str(), &status)) != 0)
        throw Error("The game cannot tell whether another copy of it uses {}: {}", folder.string(),
                    std::generic_category().message(errno));
    holding->folderIdentity = IdentityOf(status);
    if (holding->folder.Get() >= 0 && !TryLock(holding->folder.Get(), folder))
        return nullptr;
    if (!TakeLockFile(folder, *holding, told))
        return nullptr;
    return holding;
}

/// The locks of this process, by the folder that each holds, however its path reaches it. A folder held is never
/// taken again: a second descriptor's lock would collide with the first one's, and the game would take its own
/// folder for another copy's.
struct HeldLocks {
    struct Held {
        pid_t process = 0; // a child made by fork() holds nothing of its parent's
        std::weak_ptr<FolderLock> lock;
    };

    std::mutex mutex;
    std::map<Identity, Held> held;

    /// The lock of this process that holds the folder, or null. Called with the mutex held.
    std::shared_ptr<FolderLock> Find(Identity folder)
    {
        const auto found = held.find(folder);
        return found != held.end() && found->second.process == getpid() ? found->second.lock.lock() : nullptr;
    }
};

HeldLocks& Locks()
{
    static HeldLocks locks;
    return locks;
}

} // namespace

std::shared_ptr<FolderLock> FolderLock::Take(const fs::path& folder)
{
    HeldLocks& locks = Locks();
    const std::lock_guard lock(locks.mutex);
    if (const auto standing = LeadsTo(folder))
        if (auto shared = locks.Find(IdentityOf(*standing)))
            return shared;

    std::vector<std::string> told;
    std::unique_ptr<Holding> holding = TryTake(folder, told);
    for (const std::string& found : told)
        Log::Warning("{}", found);
    if (!holding)
        return nullptr;
    const Identity identity = holding->folderIdentity;
    auto taken = std::make_shared<FolderLock>(folder, std::move(holding));
    locks.held[identity] = {getpid(), taken};
    return taken;
}

FolderLock::FolderLock(fs::path folder, std::unique_ptr<Holding> holding)
    : _folder(std::move(folder)), _holding(std::move(holding))
{}

FolderLock::~FolderLock() = default;

void FolderLock::Keep(const fs::path& folder)
{
    const std::lock_guard lock(_mutex);
    std::error_code failure;
    if (folder != _folder && fs::weakly_canonical(folder, failure) != fs::weakly_canonical(_folder, failure))
        throw Error("The game owns {}, and writes nowhere else, such as in {}", _folder.string(), folder.string());

    // A couple of looks per group: the folder that the path leads to, and the lock file in it, are still the ones
    // locked.
    auto standing = LeadsTo(_folder);
    const bool isFolder = standing && S_ISDIR(standing->st_mode);
    if (isFolder && IdentityOf(*standing) == _holding->folderIdentity) {
        const auto file = StatusOf(_folder / kFileName);
        if (_holding->file.Get() >= 0 && file && IdentityOf(*file) == _holding->fileIdentity)
            return;
        // The player removed or replaced the file, and a copy that cannot read the folder would lock a new one.
        if (!TakeLockFile(_folder, *_holding, _notices))
            throw Error("Another copy of the game took the save folder {} while this one played, and nothing more "
                        "is written there",
                        _folder.string());
        return;
    }

    // A link is never written through to where it leads now unless that is a folder, and nothing is made there: it
    // may lie on a disk that is not mounted. The writes wait for it to lead to a folder again.
    const auto own = StatusOf(_folder);
    const bool isLink = own && S_ISLNK(own->st_mode);
    if (isLink && !isFolder)
        throw Error("The save folder {} is a link that leads {} now ({}), and nothing more is written there until it "
                    "leads to a folder again",
                    _folder.string(), standing ? "to no folder" : "nowhere", WhereItLeads(_folder).string());
    if (!isFolder) {
        // The player removed the folder: the game makes it again, and writes there only once it owns the new one.
        fs::create_directories(_folder, failure);
        if (failure)
            throw Error("The save folder {} was removed, and cannot be made again: {}", _folder.string(),
                        failure.message());
        standing = LeadsTo(_folder);
    }

    // A folder made again, or one that a link leads to now, is owned before anything is written there. No one else
    // in this process takes it meanwhile.
    HeldLocks& locks = Locks();
    const std::lock_guard held(locks.mutex);
    if (standing) {
        if (const auto other = locks.Find(IdentityOf(*standing)); other && other.get() != this)
            throw Error("The save folder {} leads now to {}, which this copy of the game owns by another path, and "
                        "nothing more is written through {}",
                        _folder.string(), WhereItLeads(_folder).string(), _folder.string());
    }
    std::unique_ptr<Holding> renewed = TryTake(_folder, _notices);
    if (!renewed && isLink)
        throw Error("Another copy of the game took the save folder {}, a link that leads now to {}, and nothing more "
                    "is written there",
                    _folder.string(), WhereItLeads(_folder).string());
    if (!renewed)
        throw Error("Another copy of the game took the save folder {} after it was removed, and nothing more is "
                    "written there",
                    _folder.string());
    if (isLink)
        _notices.push_back(fmt::format("The save folder {} is a link that leads now to {}: the game owns that folder, "
                                       "and saves there",
                                       _folder.string(), WhereItLeads(_folder).string()));
    if (const auto before = locks.held.find(_holding->folderIdentity);
        before != locks.held.end() && before->second.lock.lock().get() == this)
        locks.held.erase(before);
    locks.held[renewed->folderIdentity] = {getpid(), weak_from_this()};
    _holding = std::move(renewed);
}

std::vector<std::string> FolderLock::TakeNotices()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_notices, {});
}

} // namespace engine
