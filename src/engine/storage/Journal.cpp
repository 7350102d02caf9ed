#include "engine/storage/Journal.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace engine {

namespace fs = std::filesystem;
using namespace detail;

namespace {

constexpr std::string_view kJournalEnd = "end ";
/// A line of the journal names a draft and its file, each at most a file name's 255 bytes, and a group holds one
/// draft a key: some twenty lines of a few dozen bytes for this game's keys. A megabyte is thousands of keys, so a
/// larger journal is none that the game wrote, and it is set aside unread.
constexpr std::uintmax_t kMaxJournalBytes = 1 << 20;
/// The kinds of file that the game keeps in its folder: only their drafts are cleared away at a launch, and never
/// a file of the player's own such as "notes.tmp".
constexpr std::string_view kDraftedExtensions[] = {".database", ".json"};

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

/// Keeps a journal that can never be finished out of the way, and removes the game's drafts that it names, so that
/// every file it names is read as it stands. Removing a link or a pipe never follows it, and a folder that holds
/// anything stays.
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

std::string detail::JournalOf(const std::vector<FileText>& files)
{
    std::string journal;
    for (const FileText& file : files)
        journal += fmt::format("{}\t{}\n", DraftOf(file.path).filename().string(), file.path.filename().string());
    return journal + fmt::format("{}{}\n", kJournalEnd, files.size());
}

void detail::LeaveJournal(const fs::path& journal, std::string text)
{
    leftJournals.Leave(journal, std::move(text));
}

void detail::ForgetJournal(const fs::path& journal)
{
    leftJournals.Forget(journal);
}

void detail::FinishEarlierGroup(const fs::path& journal, std::vector<std::string>& told)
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
    // failed: its journal only goes. It goes before its drafts, so that a kill between the two leaves drafts that no
    // journal names, which a launch clears, and never a journal with some of its drafts gone, which a launch would
    // take for a group landed in part and finish.
    if (!unfinished.empty() && isOwn) {
        RemoveJournal(journal);
        if (!fs::exists(fs::symlink_status(journal, failure)))
            DeleteDrafts(journal.parent_path(), *pairs);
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

} // namespace engine
