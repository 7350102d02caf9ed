#include "engine/storage/FileWriter.h"

#include "engine/core/Error.h"
#include "engine/core/Threads.h"
#include "engine/storage/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;
using namespace detail;

namespace {

std::atomic<void (*)(FileOperation, const fs::path&)> fileOperationHook = nullptr;

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(errno, std::generic_category());
}

/// A key that the system lets no rename replace, found before anything of its group moves.
class Irreplaceable : public std::system_error {
public:
    explicit Irreplaceable(std::string why) : std::system_error(EPERM, std::generic_category()), why(std::move(why)) {}

    std::string why;
};

/// The standard streams cannot flush to the disk itself.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        if (_descriptor < 0)
            ThrowLastError();
    }

    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    void Write(std::string_view text) const
    {
        while (!text.empty()) {
            const ssize_t written = write(_descriptor, text.data(), text.size());
            if (written >= 0)
                text.remove_prefix(static_cast<size_t>(written));
            else if (errno != EINTR)
                ThrowLastError();
        }
    }

    bool FlushToDisk() const { return fsync(_descriptor) == 0; }

private:
    int _descriptor;
};

} // namespace

void detail::BeforeFileOperation(FileOperation operation, const fs::path& path)
{
    if (const auto hook = fileOperationHook.load())
        hook(operation, path);
}

std::string detail::WhyOf(const std::system_error& error)
{
    const auto* irreplaceable = dynamic_cast<const Irreplaceable*>(&error);
    return irreplaceable ? irreplaceable->why : error.code().message();
}

void detail::ExamineKey(const fs::path& path)
{
    BeforeFileOperation(FileOperation::Examine, path);
    struct statx found{};
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_UID, &found) != 0)
        return;
    const auto isMarked = [&](std::uint64_t attribute) {
        return (found.stx_attributes_mask & found.stx_attributes & attribute) != 0;
    };
    if (isMarked(STATX_ATTR_IMMUTABLE))
        throw Irreplaceable("it may not be replaced, as it is marked immutable");
    if (isMarked(STATX_ATTR_APPEND))
        throw Irreplaceable("it may not be replaced, as it is marked append-only");
    // As a container or a sandbox may bind a file of its own over a key: no rename moves a mount.
    if (isMarked(STATX_ATTR_MOUNT_ROOT))
        throw Irreplaceable("it may not be replaced, as something is mounted on it");
    const uid_t user = geteuid();
    if (user == 0 || (found.stx_mask & STATX_UID) == 0 || found.stx_uid == user)
        return;
    struct stat folder{};
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (stat(parent.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user)
        throw Irreplaceable("it may not be replaced, as it is another user's in a folder that lets only a file's "
                            "owner replace it");
}

void detail::WriteToDisk(const fs::path& path, std::string_view text)
{
    BeforeFileOperation(FileOperation::Write, path);
    // Made afresh, so that nothing planted under the name is written through: not a pipe, which would stall the
    // write, nor a symbolic or a hard link, which would carry the text to a file outside the folder. Whatever is
    // planted between the two steps fails the write instead.
    unlink(path.c_str());
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_NOFOLLOW);
    file.Write(text);
    BeforeFileOperation(FileOperation::Flush, path);
    if (!file.FlushToDisk())
        ThrowLastError();
}

void detail::FlushFolder(const fs::path& folder)
{
    BeforeFileOperation(FileOperation::Flush, folder);
    // A folder that the player lets the game write in but not read cannot be opened to be flushed.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 && errno == EACCES)
        return;
    if (descriptor < 0)
        ThrowLastError();
    fsync(descriptor);
    close(descriptor);
}

void detail::Move(const fs::path& from, const fs::path& to)
{
    BeforeFileOperation(FileOperation::Rename, from);
    fs::rename(from, to);
}

void detail::DeleteQuietly(const fs::path& path)
{
    BeforeFileOperation(FileOperation::Delete, path);
    std::error_code failure;
    fs::remove(path, failure);
}

fs::path detail::SetAside(const fs::path& path, std::string_view name)
{
    const fs::path kept = path.parent_path() / FreeUnreadableName(path.parent_path(), name);
    Move(path, kept);
    return kept;
}

void detail::SetAsideFolderUnder(const fs::path& path, std::vector<std::string>& told)
{
    std::error_code failure;
    if (!fs::is_directory(fs::symlink_status(path, failure)))
        return;
    const fs::path kept = SetAside(path, path.stem().string());
    told.push_back(fmt::format("Found a folder under the name {}, and kept it as \"{}\"", path.string(),
                               kept.filename().string()));
}

fs::path detail::DraftOf(const fs::path& path)
{
    return fmt::format("{}.{}{}", path.string(), getpid(), kDraftSuffix);
}

namespace {

template <class Files>
auto FindIn(Files& files, const fs::path& path) -> decltype(&files.front())
{
    const auto found = std::ranges::find(files, path, &FileText::path);
    return found == files.end() ? nullptr : &*found;
}

void RemoveDrafts(const std::vector<FileText>& files)
{
    for (const FileText& file : files)
        unlink(DraftOf(file.path).c_str());
}

} // namespace

std::vector<LeftOut> ReplaceFiles(const std::vector<FileText>& files, std::vector<std::string>* told)
{
    if (files.empty())
        return {};
    std::vector<std::string> unasked;
    std::vector<std::string>& found = told ? *told : unasked;
    const fs::path folder = files.front().path.parent_path();
    const fs::path journal = folder / kJournalName;
    FinishEarlierGroup(journal, found);
    std::string failures, cause;
    const auto fail = [&](const fs::path& path, const std::system_error& error) {
        failures += fmt::format("{}Could not write {}: {}", failures.empty() ? "" : "; ", path.string(), WhyOf(error));
        if (cause.empty())
            cause = WhyOf(error);
    };

    // Each step is taken for every file before the next one, and all of them before the journal, so that a group
    // never stops halfway at a key that may not be replaced, or at a name that no rename can replace. A file that may
    // be left out and fails a step is dropped from the group there.
    std::vector<LeftOut> leftOut;
    std::vector<bool> isLeftOut(files.size());
    fs::path writing = folder;
    const auto forEach = [&](const auto& step) {
        for (std::size_t index = 0; index < files.size(); ++index) {
            const FileText& file = files[index];
            if (isLeftOut[index])
                continue;
            writing = file.path;
            try {
                step(file);
            } catch (const std::system_error& error) {
                if (!file.mayBeLeftOut)
                    throw;
                unlink(DraftOf(file.path).c_str());
                isLeftOut[index] = true;
                leftOut.push_back({file.path, WhyOf(error)});
            }
        }
    };
    std::vector<FileText> rest;
    const std::vector<FileText>* landing = &files;
    try {
        // A journal holds a line for each file: a name with a tab or a line break in it could not be read back.
        forEach([](const FileText& file) {
            if (file.path.filename().string().find_first_of("\t\n") != std::string::npos)
                throw std::system_error(EINVAL, std::generic_category());
        });
        forEach([](const FileText& file) { ExamineKey(file.path); });
        forEach([&](const FileText& file) {
            SetAsideFolderUnder(file.path, found);
            SetAsideFolderUnder(DraftOf(file.path), found);
        });
        forEach([](const FileText& file) { WriteToDisk(DraftOf(file.path), file.text); });
        if (!leftOut.empty()) {
            for (std::size_t index = 0; index < files.size(); ++index) {
                if (!isLeftOut[index])
                    rest.push_back(files[index]);
            }
            landing = &rest;
        }
        // One file needs no journal: its rename alone is whole.
        if (landing->size() > 1) {
            writing = journal;
            WriteToDisk(journal, JournalOf(*landing));
            FlushFolder(folder);
        }
    } catch (const std::system_error& error) {
        // None of the group is written, so that none of it lands without the rest. The journal goes before the
        // drafts, so that a kill between the two never leaves one of which some drafts are gone; one that cannot go
        // keeps them all, for the next group or launch to finish whole.
        if (unlink(journal.c_str()) == 0 || errno == ENOENT)
            RemoveDrafts(files);
        fail(writing, error);
        throw GroupError(
            fmt::format("{}{}", failures, files.size() > 1 ? fmt::format(" (with {} more)", files.size() - 1) : ""),
            cause);
    }

    // From here on, a launch after a crash finishes the group from the journal, and so does the next group after a
    // rename that failed: the journal and the drafts it names stay until then.
    bool isPublished = true;
    for (const FileText& file : *landing) {
        try {
            Move(DraftOf(file.path), file.path);
        } catch (const std::system_error& error) {
            isPublished = false;
            if (landing->size() == 1)
                unlink(DraftOf(file.path).c_str());
            fail(file.path, error);
        }
    }
    try {
        if (!landing->empty())
            FlushFolder(folder);
        if (landing->size() > 1 && isPublished) {
            BeforeFileOperation(FileOperation::Delete, journal);
            fs::remove(journal);
        }
    } catch (const std::system_error& error) {
        fail(journal, error);
    }
    if (landing->size() > 1 && !isPublished)
        LeaveJournal(journal, JournalOf(*landing));
    else if (landing->size() > 1)
        ForgetJournal(journal);
    if (!failures.empty()) {
        throw GroupError(
            fmt::format("{}{}", failures, isPublished ? "" : " (the group is finished by the next write or launch)"),
            cause);
    }
    return leftOut;
}

void ReplaceFile(const fs::path& path, std::string_view text)
{
    ReplaceFiles({{path, std::string(text)}});
}

std::string ReadPlainFile(const fs::path& path, std::uintmax_t maxBytes)
{
    const auto fail = [&](std::string_view why) { return Error("Could not read {}: {}", path.string(), why); };
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw fail(std::generic_category().message(errno));
    const std::unique_ptr<const int, void (*)(const int*)> closer(&descriptor, [](const int* open) { close(*open); });

    struct stat status{};
    if (fstat(descriptor, &status) != 0)
        throw fail(std::generic_category().message(errno));
    if (!S_ISREG(status.st_mode))
        throw fail("it is not a plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw fail(fmt::format("it holds {} bytes, far more than the game ever writes there", status.st_size));

    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = read(descriptor, text.data() + done, text.size() - done);
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            throw fail(std::generic_category().message(errno));
        done += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    }
    text.resize(done);
    return text;
}

std::string FreeUnreadableName(const fs::path& folder, std::string_view name)
{
    const auto isTaken = [&](const std::string& candidate) {
        std::error_code failure;
        return fs::exists(fs::symlink_status(folder / candidate, failure));
    };
    std::string candidate = fmt::format("{}.unreadable", name);
    for (int number = 2; isTaken(candidate); ++number)
        candidate = fmt::format("{}.unreadable-{}", name, number);
    return candidate;
}

void SetFileOperationHook(void (*hook)(FileOperation operation, const fs::path& path))
{
    fileOperationHook = hook;
}

void LetFileSizeLimitsFailWrites()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FileWriter::FileWriter(BeforeGroup beforeEachGroup) : _beforeEachGroup(std::move(beforeEachGroup))
{
    LetFileSizeLimitsFailWrites();
}

FileWriter::~FileWriter()
{
    if (!_thread.joinable())
        return;
    {
        const std::lock_guard lock(_mutex);
        _isClosing = true;
    }
    _changed.notify_all();
    _thread.join();
}

void FileWriter::Write(std::vector<FileText> files)
{
    const std::lock_guard lock(_mutex);
    if (!_thread.joinable())
        _thread = StartThread([this] { return std::thread(&FileWriter::Work, this); });
    for (const FileText& file : files) {
        HeldText& held = _held[file.path];
        held.text = file.text;
        held.isFound = false;
        _deleted.erase(file.path);
    }
    _jobs.push_back(std::move(files));
    _changed.notify_all();
}

bool FileWriter::IsWriting(const fs::path& path) const
{
    const std::lock_guard lock(_mutex);
    return std::ranges::any_of(_jobs, [&](const auto& job) { return FindIn(job, path) != nullptr; });
}

std::optional<std::string> FileWriter::Unwritten(const fs::path& path) const
{
    const std::lock_guard lock(_mutex);
    const FileText* found = FindIn(_unwritten, path);
    return found ? std::optional(found->text) : std::nullopt;
}

std::vector<fs::path> FileWriter::UnwrittenPaths() const
{
    const std::lock_guard lock(_mutex);
    std::vector<fs::path> paths;
    for (const FileText& file : _unwritten)
        paths.push_back(file.path);
    return paths;
}

bool FileWriter::HasUnwritten() const
{
    const std::lock_guard lock(_mutex);
    return !_unwritten.empty();
}

void FileWriter::Forget(const fs::path& path)
{
    const std::lock_guard lock(_mutex);
    std::erase_if(_unwritten, [&](const FileText& file) { return file.path == path; });
    if (_held.erase(path) != 0)
        _deleted.insert(path);
    _gone.erase(path);
    _toldLeftOut.erase(path);
    // A journal that such a group left standing would otherwise move it back into place.
    unlink(DraftOf(path).c_str());
}

void FileWriter::Remember(const fs::path& path, std::string text)
{
    const std::lock_guard lock(_mutex);
    const auto [held, isNew] = _held.try_emplace(path, HeldText{text});
    if (isNew || !held->second.landed)
        held->second.landed = std::move(text);
    held->second.isFound = false;
    Claim(path);
}

void FileWriter::Claim(const fs::path& path)
{
    if (FileText* unwritten = FindIn(_unwritten, path))
        unwritten->mayBeLeftOut = false;
}

void FileWriter::RememberFound(const fs::path& path, std::string text)
{
    const std::lock_guard lock(_mutex);
    const auto [held, isNew] = _held.try_emplace(path, HeldText{text, std::nullopt, true});
    if (isNew || !held->second.landed)
        held->second.landed = std::move(text);
}

std::optional<std::string> FileWriter::Held(const fs::path& path) const
{
    const std::lock_guard lock(_mutex);
    const auto found = _held.find(path);
    return found != _held.end() ? std::optional(found->second.text) : std::nullopt;
}

std::optional<std::string> FileWriter::ReadHeld(const fs::path& path)
{
    const std::lock_guard lock(_mutex);
    const auto found = _held.find(path);
    if (found == _held.end())
        return std::nullopt;
    found->second.isFound = false;
    Claim(path);
    return found->second.text;
}

bool FileWriter::IsHeld(const fs::path& path) const
{
    const std::lock_guard lock(_mutex);
    return _held.contains(path);
}

std::vector<fs::path> FileWriter::HeldPaths() const
{
    const std::lock_guard lock(_mutex);
    std::vector<fs::path> paths;
    for (const auto& [path, text] : _held)
        paths.push_back(path);
    return paths;
}

void FileWriter::Renamed(const fs::path& from, const fs::path& to)
{
    const std::lock_guard lock(_mutex);
    auto found = _held.extract(from);
    _held.erase(to);
    if (found) {
        found.key() = to;
        _held.insert(std::move(found));
    }
    for (std::set<fs::path>* paths : {&_gone, &_toldLeftOut}) {
        if (paths->erase(from) != 0)
            paths->insert(to);
    }
    // No longer under its old name.
    if (found)
        _deleted.insert(from);
    _deleted.erase(to);
    std::erase_if(_unwritten, [&](const FileText& file) { return file.path == to; });
    if (FileText* unwritten = FindIn(_unwritten, from))
        unwritten->path = to;
}

void FileWriter::Wait() const
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

std::vector<std::string> FileWriter::TakeFailures()
{
    const std::lock_guard lock(_mutex);
    if (_outOfMemory)
        throw std::bad_alloc();
    return std::exchange(_failures, {});
}

std::vector<std::string> FileWriter::TakeNotices()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_notices, {});
}

std::vector<FileText> FileWriter::WholeSave() const
{
    std::vector<FileText> group;
    for (const auto& [path, held] : _held)
        group.push_back({path, held.text, held.isFound});
    return group;
}

void FileWriter::TakeInWhatIsGone(std::vector<FileText>& group, const fs::path& folder)
{
    std::vector<fs::path> asked;
    {
        const std::lock_guard lock(_mutex);
        for (const auto& [path, held] : _held) {
            if (held.landed && !FindIn(group, path))
                asked.push_back(path);
        }
    }
    if (asked.empty())
        return;
    // One listing of the folder a group. A folder that may be written but not read is asked of each file instead.
    // Anything but a plain file under a file's name counts as gone: the group sets a folder there aside, and
    // replaces a link or a pipe.
    std::set<std::string> standing;
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        std::error_code unknown;
        if (entry->symlink_status(unknown).type() == fs::file_type::regular)
            standing.insert(entry->path().filename().string());
    }
    std::erase_if(asked, [&](const fs::path& path) {
        if (!failure)
            return standing.contains(path.filename().string());
        struct stat status{};
        if (lstat(path.c_str(), &status) == 0)
            return S_ISREG(status.st_mode);
        return errno != ENOENT; // one that cannot be looked at is left as it stands
    });

    // Each as the folder held it after the last group that landed: a later group that changes it lands its text
    // with the rest of that group. One that the game deleted meanwhile is no longer held, and stays away.
    const std::lock_guard lock(_mutex);
    for (const fs::path& path : asked) {
        if (const auto held = _held.find(path); held != _held.end() && held->second.landed) {
            group.push_back({path, *held->second.landed, held->second.isFound});
            _gone.insert(path);
        }
    }
}

namespace {

std::string NamesOf(const std::vector<fs::path>& paths)
{
    std::string names;
    for (const fs::path& path : paths)
        names += fmt::format("{}{}", names.empty() ? "" : ", ", path.filename().string());
    return names;
}

std::string NamesOf(const std::vector<LeftOut>& files)
{
    std::string names;
    for (const auto& [path, why] : files)
        names += fmt::format("{}{} ({})", names.empty() ? "" : ", ", path.filename().string(), why);
    return names;
}

} // namespace

void FileWriter::TellLanded(const fs::path& folder, bool isWhole, const std::vector<LeftOut>& leftOut)
{
    std::vector<fs::path> landedAgain;
    for (const fs::path& path : _gone) {
        if (std::ranges::find(leftOut, path, &LeftOut::path) == leftOut.end())
            landedAgain.push_back(path);
    }
    _gone.clear();
    std::vector<LeftOut> untold;
    for (const LeftOut& file : leftOut) {
        if (_toldLeftOut.insert(file.path).second)
            untold.push_back(file);
    }
    std::erase_if(_toldLeftOut, [&](const fs::path& path) {
        return std::ranges::find(leftOut, path, &LeftOut::path) == leftOut.end();
    });

    const std::string unwritable = untold.empty()
                                       ? std::string()
                                       : fmt::format("the player's own {}, which the game neither read nor wrote, "
                                                     "could not be written there again, and are tried again with "
                                                     "each save",
                                                     NamesOf(untold));
    if (isWhole && leftOut.empty())
        _notices.push_back(fmt::format("The whole save is written into {}", folder.string()));
    else if (isWhole)
        _notices.push_back(fmt::format("The save is written into {}, all of it but the player's own {}, which the "
                                       "game neither read nor wrote and could not write there; they are tried again "
                                       "with each save",
                                       folder.string(), NamesOf(leftOut)));
    else if (!landedAgain.empty())
        _notices.push_back(fmt::format("{} {} gone from the save folder {} while the game played, and {} written "
                                       "there again{}{}",
                                       NamesOf(landedAgain), landedAgain.size() == 1 ? "was" : "were", folder.string(),
                                       landedAgain.size() == 1 ? "is" : "are", unwritable.empty() ? "" : "; ",
                                       unwritable));
    else if (!unwritable.empty())
        _notices.push_back(fmt::format("In the save folder {}, {}", folder.string(), unwritable));
}

void FileWriter::DeleteWhatWasDeleted()
{
    std::vector<fs::path> deleted;
    {
        const std::lock_guard lock(_mutex);
        deleted.assign(_deleted.begin(), _deleted.end());
    }
    // After the group, so that a kill before it leaves the save as it was rather than a part of it.
    for (const fs::path& path : deleted) {
        if (!IsHeld(path))
            DeleteQuietly(path);
    }
}

void FileWriter::Work()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isClosing || !_jobs.empty(); });
        if (_jobs.empty())
            return;

        // What failed before goes first, overwritten by whatever this group writes anew: one group, landing whole.
        // The failed texts stay kept meanwhile, so that reads see them while it is written.
        std::vector<FileText> group = _unwritten;
        for (const FileText& file : _jobs.front()) {
            if (FileText* kept = FindIn(group, file.path))
                *kept = file;
            else
                group.push_back(file);
        }
        // Once a group could not be written for want of memory, none after it is: it would land without that one.
        const bool isWriting = !_outOfMemory && !group.empty();
        const bool owesWhole = _owesWhole;
        lock.unlock();
        std::vector<std::string> told;
        std::vector<LeftOut> leftOut;
        std::optional<std::string> failure;
        std::string cause;
        bool outOfMemory = false, isWhole = false;
        std::size_t jobsLanding = 1;
        const fs::path folder = isWriting ? group.front().path.parent_path() : fs::path();
        try {
            if (isWriting) {
                isWhole = _beforeEachGroup && _beforeEachGroup(folder);
                if (isWhole) {
                    // What is held takes in every group handed in so far: they all land with it.
                    const std::lock_guard again(_mutex);
                    group = WholeSave();
                    jobsLanding = _jobs.size();
                } else {
                    TakeInWhatIsGone(group, folder);
                }
                leftOut = ReplaceFiles(group, &told);
                if (isWhole || owesWhole)
                    DeleteWhatWasDeleted();
            }
        } catch (const std::bad_alloc&) {
            // Told on the main loop, which ends the game. A group cut short there is finished or dropped at the next
            // launch, as after a kill.
            outOfMemory = true;
        } catch (const GroupError& error) {
            failure = error.what();
            cause = error.cause;
        } catch (const std::exception& error) {
            // Such as the lock's look at whether the folder is still the game's: its text is its cause.
            failure = cause = error.what();
        }
        lock.lock();

        _outOfMemory |= outOfMemory;
        _failures.insert(_failures.end(), told.begin(), told.end());
        if (failure) {
            // A full disk fails every group until room is made: once is enough to say so. A new cause within the
            // stretch is told as well, so that the log never hides why nothing is saved.
            if (!_isFailing)
                _failures.push_back(fmt::format("{}. What could not be saved is kept, and written with the next "
                                                "save that can be",
                                                *failure));
            else if (!_toldCauses.contains(cause))
                _failures.push_back(*failure);
            _toldCauses.insert(std::move(cause));
            _isFailing = true;
            _unwritten = std::move(group);
            _owesWhole |= isWhole;
        } else if (isWriting) {
            _isFailing = false;
            _toldCauses.clear();
            _unwritten.clear();
            for (const FileText& file : group) {
                const auto held = _held.find(file.path);
                if (held != _held.end() && std::ranges::find(leftOut, file.path, &LeftOut::path) == leftOut.end())
                    held->second.landed = file.text;
            }
            TellLanded(folder, std::exchange(_owesWhole, false) || isWhole, leftOut);
        }
        _jobs.erase(_jobs.begin(), _jobs.begin() + static_cast<std::ptrdiff_t>(jobsLanding));
        _changed.notify_all();
    }
}

} // namespace engine
