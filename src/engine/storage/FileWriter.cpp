#include "engine/storage/FileWriter.h"

#include "engine/core/Error.h"
#include "engine/core/Threads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Names the drafts that a group publishes, once they are all on disk. Its last line says that it is whole.
constexpr std::string_view kJournalName = "Saves.journal";
constexpr std::string_view kDraftSuffix = ".tmp";
constexpr std::string_view kJournalEnd = "end ";
/// A line of the journal names a draft and its file, each at most a file name's 255 bytes, and a group holds one
/// draft a key: some twenty lines of a few dozen bytes for this game's keys. A megabyte is thousands of keys, so a
/// larger journal is none that the game wrote, and it is set aside unread.
constexpr std::uintmax_t kMaxJournalBytes = 1 << 20;
/// The kinds of file that the game keeps in its folder: only their drafts are cleared away at a launch, and never
/// a file of the player's own such as "notes.tmp".
constexpr std::string_view kDraftedExtensions[] = {".database", ".json"};

std::atomic<void (*)(FileOperation, const fs::path&)> fileOperationHook = nullptr;

void BeforeFileOperation(FileOperation operation, const fs::path& path)
{
    if (const auto hook = fileOperationHook.load())
        hook(operation, path);
}

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(errno, std::generic_category());
}

/// A group that failed, with the cause apart from the names of its files: a stretch of failures tells each cause once.
class GroupError : public Error {
public:
    GroupError(const std::string& message, std::string cause) : Error(message), cause(std::move(cause)) {}

    std::string cause;
};

/// A key that the system lets no rename replace, found before anything of its group moves.
class Irreplaceable : public std::system_error {
public:
    explicit Irreplaceable(std::string why) : std::system_error(EPERM, std::generic_category()), why(std::move(why)) {}

    std::string why;
};

/// Why a file operation failed, in the words for the log.
std::string WhyOf(const std::system_error& error)
{
    const auto* irreplaceable = dynamic_cast<const Irreplaceable*>(&error);
    return irreplaceable ? irreplaceable->why : error.code().message();
}

/// Raises an error for a key that stands but that no rename may replace: one marked immutable or append-only, or
/// another user's in a folder whose sticky bit lets only a file's owner replace it. Found after others of its group
/// had moved, it would leave the group landed in part. Where the system does not say, nothing is refused, and the
/// rename tells.
void ExamineKey(const fs::path& path)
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
    const uid_t user = geteuid();
    if (user == 0 || (found.stx_mask & STATX_UID) == 0 || found.stx_uid == user)
        return;
    struct stat folder{};
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (stat(parent.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user)
        throw Irreplaceable("it may not be replaced, as it is another user's in a folder that lets only a file's "
                            "owner replace it");
}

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

void WriteToDisk(const fs::path& path, std::string_view text)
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

/// Makes renames and new names in the folder last. Some file systems cannot, and there is nothing more to try there.
void FlushFolder(const fs::path& folder)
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

void Move(const fs::path& from, const fs::path& to)
{
    BeforeFileOperation(FileOperation::Rename, from);
    fs::rename(from, to);
}

void DeleteQuietly(const fs::path& path)
{
    BeforeFileOperation(FileOperation::Delete, path);
    std::error_code failure;
    fs::remove(path, failure);
}

/// Moves whatever stands under the path out of the way, under a free name beginning with `name`.
fs::path SetAside(const fs::path& path, std::string_view name)
{
    const fs::path kept = path.parent_path() / FreeUnreadableName(path.parent_path(), name);
    Move(path, kept);
    return kept;
}

/// No rename can replace a folder that stands under a file's name, so it is moved out of the way first.
void SetAsideFolderUnder(const fs::path& path, std::vector<std::string>& told)
{
    std::error_code failure;
    if (!fs::is_directory(fs::symlink_status(path, failure)))
        return;
    const fs::path kept = SetAside(path, path.stem().string());
    told.push_back(fmt::format("Found a folder under the name {}, and kept it as \"{}\"", path.string(),
                               kept.filename().string()));
}

/// Named after the process as well, so that no other writer can ever share one.
fs::path DraftOf(const fs::path& path)
{
    return fmt::format("{}.{}{}", path.string(), getpid(), kDraftSuffix);
}

/// "<file>.<process>.tmp", or "<file>.tmp" as drafts were named before they named their writer.
bool IsDraftName(std::string_view name)
{
    if (!name.ends_with(kDraftSuffix))
        return false;
    name.remove_suffix(kDraftSuffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot + 1 < name.size() &&
        name.find_first_not_of("0123456789", dot + 1) == std::string_view::npos)
        name = name.substr(0, dot);
    // The journal's own is the one that a look at whether the folder takes writes leaves behind when cut short.
    return name == kJournalName || std::ranges::any_of(kDraftedExtensions, [&](std::string_view extension) {
               return name.size() > extension.size() && name.ends_with(extension);
           });
}

std::string JournalOf(const std::vector<FileText>& files)
{
    std::string journal;
    for (const FileText& file : files)
        journal += fmt::format("{}\t{}\n", DraftOf(file.path).filename().string(), file.path.filename().string());
    return journal + fmt::format("{}{}\n", kJournalEnd, files.size());
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

/// The pairs of draft and file that a whole journal names, or nothing if it is cut off, names anything else, or
/// names a file twice, which no group does.
std::optional<Pairs> ParseJournal(std::string_view journal)
{
    Pairs pairs;
    std::set<std::string_view> names;
    while (!journal.empty()) {
        const std::size_t end = journal.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = journal.substr(0, end);
        journal.remove_prefix(end + 1);
        if (line.starts_with(kJournalEnd)) {
            std::size_t count = 0;
            const std::string_view number = line.substr(kJournalEnd.size());
            const auto parsed = std::from_chars(number.data(), number.data() + number.size(), count);
            const bool isWhole = parsed.ec == std::errc() && parsed.ptr == number.data() + number.size() &&
                                 count == pairs.size() && journal.empty();
            return isWhole ? std::optional(pairs) : std::nullopt;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return std::nullopt;
        const std::string_view draft = line.substr(0, tab), name = line.substr(tab + 1);
        const bool isPlain = !name.empty() && name.find('/') == std::string_view::npos && name != ".." &&
                             draft.starts_with(name) && draft.ends_with(kDraftSuffix) &&
                             draft.find('/') == std::string_view::npos;
        if (!isPlain || !names.insert(name).second)
            return std::nullopt;
        pairs.emplace_back(draft, name);
    }
    return std::nullopt;
}

/// A file whose draft a journal names but could not be moved into place.
struct Unfinished {
    std::string name;
    fs::path draft;
    std::string why;
    std::string cause; // the failure alone, for telling a stretch of failures
    /// As on a folder that takes no writes, or on a full disk: a later launch may move it. Any other failure, such as
    /// a name that no rename can replace, stands in the way of every launch after it as well.
    bool isRefused = true;
};

/// Whether the folder takes no new file, as one that the system made read-only does.
bool TakesNoWrites(const fs::path& folder)
{
    const fs::path probe = DraftOf(folder / kJournalName);
    bool isRefused = false;
    try {
        WriteToDisk(probe, {});
    } catch (const std::system_error&) {
        isRefused = true;
    }
    unlink(probe.c_str()); // also one made before its write failed
    return isRefused;
}

/// Whether a move failed for want of a folder that takes writes, or of room, which a later launch may have, rather
/// than for what stands under the names. A file that may not be replaced in a folder that takes writes, such as one
/// made immutable, stands in the way as surely as a name that no rename can replace.
bool IsRefused(const std::error_code& code, const fs::path& folder)
{
    if (code == std::errc::no_space_on_device || code == std::error_condition(EDQUOT, std::generic_category()))
        return true;
    const bool isForbidden = code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
                             code == std::errc::read_only_file_system;
    return isForbidden && TakesNoWrites(folder);
}

/// The first draft that a whole journal names and that stands as anything but a plain file, or null. The game writes
/// every draft as a plain file, so such a journal is none of the game's: moving a link, a pipe or a folder over a
/// file would lose its text for something that cannot be read.
const std::string* ForeignDraft(const fs::path& folder, const Pairs& pairs)
{
    for (const auto& [draft, name] : pairs) {
        std::error_code failure;
        const fs::file_status found = fs::symlink_status(folder / draft, failure);
        if (fs::exists(found) && !fs::is_regular_file(found))
            return &draft;
    }
    return nullptr;
}

/// Keeps a journal that can never be finished out of the way, and removes the game's drafts that it names, so that
/// every file it names is read as it stands. Removing a link or a pipe never follows it, and a folder that holds
/// anything stays.
/// The journals that groups of this process left standing when a rename failed, by their paths: their texts are
/// kept by whoever wrote them, to be written again. A journal of the same name may also be one that a launch found,
/// left by an earlier run whose number this process happens to have, which no one keeps.
class LeftJournals {
public:
    void Leave(const fs::path& journal, std::string text)
    {
        const std::lock_guard lock(_mutex);
        _left[journal] = std::move(text);
    }

    /// Whether the text is that of the journal this process left there.
    bool IsOwn(const fs::path& journal, std::string_view text)
    {
        const std::lock_guard lock(_mutex);
        const auto found = _left.find(journal);
        return found != _left.end() && found->second == text;
    }

    /// For a journal that is gone.
    void Forget(const fs::path& journal)
    {
        const std::lock_guard lock(_mutex);
        _left.erase(journal);
    }

private:
    std::mutex _mutex;
    std::map<fs::path, std::string> _left;
};

LeftJournals leftJournals;

void RemoveJournal(const fs::path& journal)
{
    DeleteQuietly(journal);
    leftJournals.Forget(journal);
}

void DeleteDrafts(const fs::path& folder, const Pairs& pairs)
{
    for (const auto& [draft, name] : pairs) {
        if (IsDraftName(draft))
            DeleteQuietly(folder / draft);
    }
}

fs::path DropJournal(const fs::path& journal, const Pairs& pairs)
{
    const fs::path kept = SetAside(journal, kJournalName);
    leftJournals.Forget(journal);
    DeleteDrafts(journal.parent_path(), pairs);
    return kept;
}

/// Those files of a whole journal whose drafts are still there.
std::vector<Unfinished> Unpublished(const fs::path& folder, const Pairs& pairs, std::string_view why)
{
    std::vector<Unfinished> unpublished;
    for (const auto& [draft, name] : pairs) {
        std::error_code failure;
        if (fs::exists(fs::symlink_status(folder / draft, failure)))
            unpublished.push_back({name, folder / draft, std::string(why)});
    }
    return unpublished;
}

/// Moves each draft that a whole journal names over its file, and flushes the folder once all are. A draft that is
/// gone was published before the interruption.
std::vector<Unfinished> FinishJournal(const fs::path& folder, const Pairs& pairs, std::vector<std::string>& done)
{
    std::vector<Unfinished> unpublished = Unpublished(folder, pairs, {});
    // Every name is looked at and cleared before any draft moves, so that a key that may not be replaced, or a name
    // that no rename can clear, such as a mount, leaves no more of the group landed than before.
    const std::string* name = nullptr;
    try {
        for (const Unfinished& file : unpublished) {
            name = &file.name;
            ExamineKey(folder / file.name);
        }
        for (const Unfinished& file : unpublished) {
            name = &file.name;
            SetAsideFolderUnder(folder / file.name, done);
        }
    } catch (const std::system_error& error) {
        const bool isRefused = IsRefused(error.code(), folder);
        const std::string why = fmt::format("{}: {}", *name, WhyOf(error));
        for (Unfinished& left : unpublished) {
            left.why = why;
            left.cause = WhyOf(error);
            left.isRefused = isRefused;
        }
        return unpublished;
    }
    std::vector<Unfinished> unfinished;
    for (Unfinished& left : unpublished) {
        try {
            Move(left.draft, folder / left.name);
            done.push_back(fmt::format("Finished writing {} after an interruption", left.name));
        } catch (const std::system_error& error) {
            left.why = left.cause = error.code().message();
            left.isRefused = IsRefused(error.code(), folder);
            unfinished.push_back(std::move(left));
        }
    }
    if (unfinished.empty())
        FlushFolder(folder);
    return unfinished;
}

/// Whether some of a journal's files have been moved into place and others not: then only finishing it makes its
/// group whole, and until then its other files are read from their drafts.
bool IsHalfLanded(const std::vector<Unfinished>& unfinished, const Pairs& pairs)
{
    return !unfinished.empty() && unfinished.size() < pairs.size();
}

/// A group whose renames failed leaves its journal behind, and the next group finishes it before it starts: it
/// cannot start while it stands, or a launch would finish one group without the other. One that no launch could
/// finish either is set aside, and told of, so that it stops no group after it, unless a part of it has landed.
void FinishEarlierGroup(const fs::path& journal, std::vector<std::string>& told)
try {
    std::error_code failure;
    const fs::file_status found = fs::symlink_status(journal, failure);
    // Planted while the game plays: no journal could be written in its place. Anything else is removed by the write.
    if (fs::is_directory(found)) {
        told.push_back(fmt::format("Found a folder under the name of the journal {}, and kept it as \"{}\"",
                                   journal.string(), SetAside(journal, kJournalName).filename().string()));
        return;
    }
    if (!fs::is_regular_file(found))
        return;
    const std::string text = ReadPlainFile(journal, kMaxJournalBytes);
    const bool isOwn = leftJournals.IsOwn(journal, text);
    const std::optional<Pairs> pairs = ParseJournal(text);
    if (!pairs)
        return; // none that the game wrote, and the new journal takes its place
    if (const std::string* draft = ForeignDraft(journal.parent_path(), *pairs)) {
        const fs::path kept = DropJournal(journal, *pairs);
        told.push_back(fmt::format("The journal of an earlier group of writes, {}, names \"{}\", which is no draft "
                                   "the game wrote: every file stays as it stands, and the journal is kept as \"{}\"",
                                   journal.string(), *draft, kept.filename().string()));
        return;
    }
    std::vector<std::string> finished;
    const std::vector<Unfinished> unfinished = FinishJournal(journal.parent_path(), *pairs, finished);
    // Dropped, a group that landed in part would leave files as they were before its action beside files as they
    // are after it. Kept, it leaves a kill a journal for the launch to finish.
    if (std::ranges::any_of(unfinished, &Unfinished::isRefused) || IsHalfLanded(unfinished, *pairs)) {
        throw GroupError(fmt::format("{} could not be moved into place ({})", unfinished.front().draft.string(),
                                     unfinished.front().why),
                         unfinished.front().cause);
    }
    // A group of this copy's own keeps its texts to write them again with the next one, and was told of when it
    // failed: its journal only goes.
    if (!unfinished.empty() && isOwn) {
        DeleteDrafts(journal.parent_path(), *pairs);
        RemoveJournal(journal);
        return;
    }
    if (!unfinished.empty()) {
        const fs::path kept = DropJournal(journal, *pairs);
        told.push_back(fmt::format("Could not finish writing {} after an earlier group of writes ({}), on a folder "
                                   "that takes writes: it stays as it stands, and the journal {} is kept as \"{}\"",
                                   unfinished.front().name, unfinished.front().why, journal.string(),
                                   kept.filename().string()));
        return;
    }
    RemoveJournal(journal);
} catch (const GroupError& error) {
    throw GroupError(fmt::format("Could not write {}: the group of writes before it cannot be finished: {}",
                                 journal.string(), error.what()),
                     error.cause);
} catch (const std::exception& error) {
    throw GroupError(fmt::format("Could not write {}: the group of writes before it cannot be finished: {}",
                                 journal.string(), error.what()),
                     error.what());
}

/// Reads the journal that an interruption left, and finishes its group, or drops it if it is not whole.
void RecoverJournal(const fs::path& journal, Recovery& recovery)
{
    std::error_code failure;
    const fs::file_status found = fs::symlink_status(journal, failure);
    if (fs::is_directory(found)) {
        recovery.faults.push_back(fmt::format("Found a folder under the name of the journal {}, and kept it as \"{}\"",
                                              journal.string(), SetAside(journal, kJournalName).filename().string()));
        return;
    }
    // Nor is anything else under its name, such as a pipe, left to stop the next group.
    if (!fs::is_regular_file(found)) {
        if (fs::exists(found))
            DeleteQuietly(journal);
        return;
    }
    const std::optional<Pairs> pairs = ParseJournal(ReadPlainFile(journal, kMaxJournalBytes));
    if (!pairs) {
        recovery.done.push_back("Dropped a group of writes that an interruption left unfinished");
        DeleteQuietly(journal);
        return;
    }
    // Checked before any draft is moved, so that none of the group lands without the rest.
    if (const std::string* draft = ForeignDraft(journal.parent_path(), *pairs)) {
        const fs::path kept = DropJournal(journal, *pairs);
        recovery.faults.push_back(fmt::format("The journal of an interrupted group of writes, {}, names \"{}\", which "
                                              "is no draft the game wrote: every file stays as it stands, and the "
                                              "journal is kept as \"{}\"",
                                              journal.string(), *draft, kept.filename().string()));
        return;
    }
    // Where a draft cannot be moved into place, as on a folder that takes no writes, the journal stays for a later
    // launch, and its files are read from their drafts: so none is read as it was before the action while another
    // is read as it is after it.
    std::vector<Unfinished> unfinished;
    try {
        unfinished = FinishJournal(journal.parent_path(), *pairs, recovery.done);
    } catch (const std::exception& error) {
        // A fault such as running out of memory is the journal's, not that of a file it names.
        unfinished = Unpublished(journal.parent_path(), *pairs, error.what());
    }
    // On a folder that takes writes, a journal that cannot be finished now never can be: kept, it would stop every
    // group after it. Unless a part of it has landed: then dropping it would leave a mix of before and after.
    if (!unfinished.empty() && std::ranges::none_of(unfinished, &Unfinished::isRefused) &&
        !IsHalfLanded(unfinished, *pairs)) {
        const fs::path kept = DropJournal(journal, *pairs);
        recovery.faults.push_back(fmt::format("Could not finish writing {} after an interruption ({}), on a folder "
                                              "that takes writes: it stays as it stands, and the journal {} is kept "
                                              "as \"{}\"",
                                              unfinished.front().name, unfinished.front().why, journal.string(),
                                              kept.filename().string()));
        return;
    }
    for (const Unfinished& left : unfinished) {
        recovery.faults.push_back(fmt::format("Could not finish writing {} after an interruption ({}): it is read "
                                              "from \"{}\" until it can be",
                                              left.name, left.why, left.draft.filename().string()));
        recovery.redirects.emplace(left.name, left.draft);
    }
    if (recovery.redirects.empty())
        DeleteQuietly(journal);
}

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

/// Those of the game's drafts that no standing journal still needs.
void RemoveLeftDrafts(const fs::path& folder, const Recovery& recovery)
{
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        const bool isNeeded = std::ranges::any_of(
            recovery.redirects, [&](const auto& redirect) { return redirect.second == entry->path(); });
        std::error_code ignored;
        if (IsDraftName(entry->path().filename().string()) && !isNeeded)
            fs::remove(entry->path(), ignored);
    }
}

} // namespace

void ReplaceFiles(const std::vector<FileText>& files, std::vector<std::string>* told)
{
    if (files.empty())
        return;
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

    fs::path writing = folder;
    try {
        // Before the journal, so that a group never stops halfway at a key that may not be replaced, or at a name
        // that no rename can replace.
        for (const FileText& file : files) {
            writing = file.path;
            ExamineKey(file.path);
        }
        for (const FileText& file : files) {
            writing = file.path;
            SetAsideFolderUnder(file.path, found);
            SetAsideFolderUnder(DraftOf(file.path), found);
        }
        for (const FileText& file : files) {
            writing = file.path;
            WriteToDisk(DraftOf(file.path), file.text);
        }
        // One file needs no journal: its rename alone is whole.
        if (files.size() > 1) {
            writing = journal;
            WriteToDisk(journal, JournalOf(files));
            FlushFolder(folder);
        }
    } catch (const std::system_error& error) {
        RemoveDrafts(files);
        unlink(journal.c_str());
        // None of the group is written, so that none of it lands without the rest.
        fail(writing, error);
        throw GroupError(
            fmt::format("{}{}", failures, files.size() > 1 ? fmt::format(" (with {} more)", files.size() - 1) : ""),
            cause);
    }

    // From here on, a launch after a crash finishes the group from the journal, and so does the next group after a
    // rename that failed: the journal and the drafts it names stay until then.
    bool isPublished = true;
    for (const FileText& file : files) {
        try {
            Move(DraftOf(file.path), file.path);
        } catch (const std::system_error& error) {
            isPublished = false;
            if (files.size() == 1)
                unlink(DraftOf(file.path).c_str());
            fail(file.path, error);
        }
    }
    try {
        FlushFolder(folder);
        if (files.size() > 1 && isPublished) {
            BeforeFileOperation(FileOperation::Delete, journal);
            fs::remove(journal);
        }
    } catch (const std::system_error& error) {
        fail(journal, error);
    }
    if (files.size() > 1 && !isPublished)
        leftJournals.Leave(journal, JournalOf(files));
    else if (files.size() > 1)
        leftJournals.Forget(journal);
    if (!failures.empty()) {
        throw GroupError(
            fmt::format("{}{}", failures, isPublished ? "" : " (the group is finished by the next write or launch)"),
            cause);
    }
}

void ReplaceFile(const fs::path& path, std::string_view text)
{
    ReplaceFiles({{path, std::string(text)}});
}

Recovery RecoverFolder(const fs::path& folder)
{
    Recovery recovery;
    const fs::path journal = folder / kJournalName;
    try {
        RecoverJournal(journal, recovery);
    } catch (const std::exception& error) {
        // A fault of the journal is never one of the files it names: they stay as they stand.
        recovery.redirects.clear();
        std::string kept = "it stays where it is";
        try {
            kept = fmt::format("it is kept as \"{}\"", SetAside(journal, kJournalName).filename().string());
        } catch (const std::exception&) {
        }
        recovery.faults.push_back(fmt::format("The journal of an interrupted group of writes, {}, cannot be "
                                              "finished, and {}: {}",
                                              journal.string(), kept, error.what()));
    }
    RemoveLeftDrafts(folder, recovery);
    return recovery;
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
    // A journal that such a group left standing would otherwise move it back into place.
    unlink(DraftOf(path).c_str());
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
                kept->text = file.text;
            else
                group.push_back(file);
        }
        // Once a group could not be written for want of memory, none after it is: it would land without that one.
        const bool isWriting = !_outOfMemory && !group.empty();
        lock.unlock();
        std::vector<std::string> told;
        std::optional<std::string> failure;
        std::string cause;
        bool outOfMemory = false;
        try {
            if (isWriting) {
                if (_beforeEachGroup)
                    _beforeEachGroup(group.front().path.parent_path());
                ReplaceFiles(group, &told);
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
        } else if (isWriting) {
            _isFailing = false;
            _toldCauses.clear();
            _unwritten.clear();
        }
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace engine
