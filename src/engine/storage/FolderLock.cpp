#include "engine/storage/FolderLock.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/Journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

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

/// Which file system a file is on, as the system tells it across mounts: a disk mounted again may come back as
/// another device, and keeps this. Zero where the file system tells nothing of the kind.
using FileSystemId = std::pair<int, int>;

FileSystemId FileSystemOf(const fs::path& path)
{
    struct statfs status{};
    if (statfs(path.c_str(), &status) != 0)
        return {};
    return {status.f_fsid.__val[0], status.f_fsid.__val[1]};
}

} // namespace

struct FolderLock::Holding {
    Descriptor folder, file; // either may be -1
    Identity folderIdentity{}, fileIdentity{};
    FileSystemId fileSystem{};
    /// Where the folder lies after every link, and the folder that holds it: the only place where it is ever made
    /// again. Empty where that cannot be told.
    fs::path place;
    std::optional<Identity> parentIdentity;
    bool isRead = false; // the folder that the game read as it started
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
        struct stat locked{};
        if (!TryLock(file.Get(), folder)) {
            // A network file system may number a file made again as the one removed, and keep the lock that this
            // copy holds on it: the lock is this copy's own.
            struct stat held{};
            return holding.file.Get() >= 0 && fstat(file.Get(), &locked) == 0 &&
                   IdentityOf(locked) == holding.fileIdentity && fstat(holding.file.Get(), &held) == 0 &&
                   held.st_nlink > 0;
        }
        // A copy that found something else under the name moves it aside, and may so have moved this file just
        // before it locks one of its own: only the file that stands under the name counts.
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

/// Where the folder lies after every link, and the folder that holds it, as they are now.
void FindPlace(const fs::path& folder, FolderLock::Holding& holding)
{
    holding.place.clear();
    holding.parentIdentity.reset();
    std::error_code failure;
    if (fs::path place = fs::canonical(folder, failure); !failure) {
        if (const auto parent = LeadsTo(place.parent_path()); parent && S_ISDIR(parent->st_mode)) {
            holding.place = std::move(place);
            holding.parentIdentity = IdentityOf(*parent);
        }
    }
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
    holding->fileSystem = FileSystemOf(folder);
    FindPlace(folder, *holding);
    return holding;
}

/// Whether what the path leads to is the held folder back on a disk that was taken away and mounted again, which the
/// system may give another device number: the file system keeps its id, and the folder its number.
bool IsOnADiskBack(const FolderLock::Holding& holding, const struct stat& standing, const fs::path& folder)
{
    return standing.st_ino == holding.folderIdentity.second && holding.fileSystem != FileSystemId() &&
           FileSystemOf(folder) == holding.fileSystem;
}

/// Whether the held folder is gone for good: removed, so that nothing can lead back to it. One that may be written
/// but not read, which the game holds no descriptor of, is never known to be.
bool IsRemoved(const FolderLock::Holding& holding)
{
    struct stat status{};
    return holding.folder.Get() >= 0 && (fstat(holding.folder.Get(), &status) != 0 || status.st_nlink == 0);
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
    holding->isRead = true;
    const Identity identity = holding->folderIdentity;
    auto taken = std::make_shared<FolderLock>(folder, std::move(holding));
    locks.held[identity] = {getpid(), taken};
    return taken;
}

FolderLock::FolderLock(fs::path folder, std::unique_ptr<Holding> holding)
    : _folder(std::move(folder)), _holding(std::move(holding))
{}

FolderLock::~FolderLock() = default;

FolderLock::Kept FolderLock::Keep(const fs::path& folder, std::string_view notMadeAgain)
{
    const std::lock_guard lock(_mutex);
    std::error_code failure;
    if (folder != _folder && fs::weakly_canonical(folder, failure) != fs::weakly_canonical(_folder, failure))
        throw Error("The game owns {}, and writes nowhere else, such as in {}", _folder.string(), folder.string());

    // A couple of looks per group: the folder that the path leads to, and the lock file in it, are still the ones
    // locked.
    const auto standing = LeadsTo(_folder);
    const bool isFolder = standing && S_ISDIR(standing->st_mode);
    if (!isFolder)
        return MakeAgain(notMadeAgain, standing.has_value(), false);
    Kept kept = Kept::AsItWas;
    if (IdentityOf(*standing) != _holding->folderIdentity) {
        // Such as the folder that the game read, put back in the place of one that it made: it is still locked.
        const auto earlier = std::ranges::find_if(
            _earlier, [&](const auto& holding) { return IdentityOf(*standing) == holding->folderIdentity; });
        const auto onADiskBack = std::ranges::find_if(
            _earlier, [&](const auto& holding) { return IsOnADiskBack(*holding, *standing, _folder); });
        bool isRead = false;
        if (earlier != _earlier.end()) {
            isRead = (*earlier)->isRead;
            TakeBack(*earlier);
        } else if (IsOnADiskBack(*_holding, *standing, _folder)) {
            TakeAgain("once its disk was back", _holding.get());
            return Kept::AsItWas;
        } else if (onADiskBack != _earlier.end()) {
            isRead = (*onADiskBack)->isRead;
            TakeAgain("once its disk was back", onADiskBack->get());
        } else {
            return MakeAgain(notMadeAgain, true, true);
        }
        const fs::path& place = _holding->place;
        _notices.push_back(fmt::format("The save folder {} leads again to the folder that the game {}{}, which is its "
                                       "own again: it lacks what was saved since, and gets the whole save",
                                       _folder.string(), isRead ? "read as it started" : "made while it played",
                                       place.empty() || place == _folder ? "" : fmt::format(" ({})", place.string())));
        kept = Kept::TakenBack;
        _isWholeSaveOwed = true;
    }
    const auto file = StatusOf(_folder / kFileName);
    if (_holding->file.Get() >= 0 && file && IdentityOf(*file) == _holding->fileIdentity)
        return kept;
    // The player removed or replaced the file, and a copy that cannot read the folder would lock a new one.
    if (!TakeLockFile(_folder, *_holding, _notices))
        throw Error("Another copy of the game took the save folder {} while this one played, and nothing more is "
                    "written there",
                    _folder.string());
    return kept;
}

FolderLock::Kept FolderLock::MakeAgain(std::string_view notMadeAgain, bool standing, bool isFolder)
{
    const fs::path leads = WhereItLeads(_folder);
    const fs::path& place = _holding->place;
    if (isFolder && leads == place)
        throw Error("The save folder {} is another folder now than the one that the game read, and nothing is written "
                    "there, as it may hold a save of its own, until the folder that the game read is back or nothing "
                    "stands in its place",
                    _folder.string());
    if (isFolder)
        throw Error("The save folder {} leads now to {}, a folder that the game neither read nor made, and nothing is "
                    "written there, as it may hold a save of its own, until the path leads to {} again",
                    _folder.string(), leads.string(), place.string());
    if (standing)
        throw Error("The save folder {} leads now to {}, which is no folder, and nothing is written there until the "
                    "path leads to {} again",
                    _folder.string(), leads.string(), place.string());

    // Nothing stands where the path leads. Only the folder itself is made again, in the folder that held it: where
    // that is gone too, or another one stands in its place, it may be the mount point of a disk taken away.
    const auto own = StatusOf(_folder);
    const bool isLink = own && S_ISLNK(own->st_mode);
    const auto parent = LeadsTo(leads.parent_path());
    const bool hasParent = parent && S_ISDIR(parent->st_mode);
    const bool isPlace = !place.empty() && leads.filename() == place.filename() && hasParent &&
                         IdentityOf(*parent) == _holding->parentIdentity;
    if (!isPlace && isLink)
        throw Error("The save folder {} is a link that leads nowhere now ({}), and nothing more is written there "
                    "until it leads to {} again",
                    _folder.string(), leads.string(), place.string());
    if (!isPlace && (!hasParent || place.empty()))
        throw Error("The save folder {} is gone, and so is the folder that held it, {}, as on a disk that is not "
                    "mounted now: nothing is made there until the folder is back",
                    _folder.string(), leads.parent_path().string());
    if (!isPlace && leads.parent_path() == place.parent_path())
        throw Error("The save folder {} is gone, and the folder that held it, {}, is another one now, as on a disk "
                    "that is not mounted now: nothing is made there until the folder is back",
                    _folder.string(), leads.parent_path().string());
    // Such as where the link that was the save folder itself is removed.
    if (!isPlace)
        throw Error("The save folder {} is gone, and the path leads now into {}, not into the folder that held it, "
                    "{}: nothing is made there until the path leads to {} again",
                    _folder.string(), leads.parent_path().string(), place.parent_path().string(), place.string());
    if (!notMadeAgain.empty())
        throw Error("The save folder {} was removed, and {}", _folder.string(), notMadeAgain);
    if (mkdir(leads.c_str(), 0777) != 0)
        throw Error("The save folder {} was removed, and cannot be made again: {}", _folder.string(),
                    std::generic_category().message(errno));
    try {
        detail::BeforeFileOperation(FileOperation::Take, leads);
        // A network file system may number the folder made again as the one removed, and keep the locks that this
        // copy holds on it: they are this copy's own, and only its lock file is to be made.
        if (const auto made = LeadsTo(_folder);
            made && IdentityOf(*made) == _holding->folderIdentity && !IsRemoved(*_holding)) {
            if (!TakeLockFile(_folder, *_holding, _notices))
                throw Error("Another copy of the game took the save folder {} as it was made again, and nothing more "
                            "is written there",
                            _folder.string());
        } else {
            TakeAgain("as it was made again", nullptr);
        }
    } catch (const std::exception&) {
        // A folder that the game made but could not take would pass for another one at every later save. Where
        // another copy took it first, it holds that copy's lock file, and stays.
        rmdir(leads.c_str());
        throw;
    }
    _isWholeSaveOwed = true;
    _notices.push_back(fmt::format("The save folder {} was removed or moved away while the game played, and is made "
                                   "again{}",
                                   _folder.string(), leads == _folder ? "" : fmt::format(" as {}", leads.string())));
    return Kept::MadeAgain;
}

void FolderLock::TakeAgain(std::string_view when, const Holding* replaced)
{
    // No one else in this process takes the folder meanwhile.
    HeldLocks& locks = Locks();
    const std::lock_guard held(locks.mutex);
    if (const auto standing = LeadsTo(_folder)) {
        if (const auto other = locks.Find(IdentityOf(*standing)); other && other.get() != this)
            throw Error("The save folder {} leads now to {}, which this copy of the game owns by another path, and "
                        "nothing more is written through {}",
                        _folder.string(), WhereItLeads(_folder).string(), _folder.string());
    }
    std::unique_ptr<Holding> renewed = TryTake(_folder, _notices);
    if (!renewed)
        throw Error("Another copy of the game took the save folder {} {}, and nothing more is written there",
                    _folder.string(), when);
    if (replaced) {
        renewed->isRead = replaced->isRead;
        if (const auto before = locks.held.find(replaced->folderIdentity);
            before != locks.held.end() && before->second.lock.lock().get() == this)
            locks.held.erase(before);
    }
    locks.held[renewed->folderIdentity] = {getpid(), weak_from_this()};
    std::erase_if(_earlier, [&](const auto& earlier) { return earlier.get() == replaced; });
    if (_holding.get() != replaced)
        _earlier.push_back(std::move(_holding));
    _holding = std::move(renewed);
    DropTheRemoved();
}

void FolderLock::TakeBack(std::unique_ptr<Holding>& earlier)
{
    const std::lock_guard held(Locks().mutex);
    std::swap(_holding, earlier);
    FindPlace(_folder, *_holding);
    DropTheRemoved();
}

void FolderLock::DropTheRemoved()
{
    HeldLocks& locks = Locks();
    std::erase_if(_earlier, [&](const std::unique_ptr<Holding>& earlier) {
        if (!IsRemoved(*earlier))
            return false;
        if (const auto entry = locks.held.find(earlier->folderIdentity);
            entry != locks.held.end() && entry->second.lock.lock().get() == this)
            locks.held.erase(entry);
        return true;
    });
}

bool FolderLock::TakeWholeSaveOwed()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_isWholeSaveOwed, false);
}

std::vector<std::string> FolderLock::TakeNotices()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_notices, {});
}

} // namespace engine
