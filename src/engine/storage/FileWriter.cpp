#include "engine/storage/FileWriter.h"

#include "engine/core/Error.h"
#include "engine/core/Threads.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Names the drafts that a group publishes, once they are all on disk. Its last line says that it is whole.
constexpr std::string_view kJournalName = "Saves.journal";
constexpr std::string_view kDraftSuffix = ".tmp";
constexpr std::string_view kJournalEnd = "end ";

std::atomic<void (*)()> fileOperationHook = nullptr;

void BeforeFileOperation()
{
    if (const auto hook = fileOperationHook.load())
        hook();
}

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(errno, std::generic_category());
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
    BeforeFileOperation();
    // A pipe or a link that a hostile folder holds under the name fails the write instead of stalling it or leading
    // it out of the folder.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW);
    file.Write(text);
    BeforeFileOperation();
    if (!file.FlushToDisk())
        ThrowLastError();
}

/// Makes renames and new names in the folder last. Some file systems cannot, and there is nothing more to try there.
void FlushFolder(const fs::path& folder)
{
    BeforeFileOperation();
    OpenFile(folder, O_RDONLY).FlushToDisk();
}

void Publish(const fs::path& draft, const fs::path& path)
{
    BeforeFileOperation();
    fs::rename(draft, path);
}

/// Named after the process as well, so that no other writer can ever share one.
fs::path DraftOf(const fs::path& path)
{
    return fmt::format("{}.{}{}", path.string(), getpid(), kDraftSuffix);
}

std::string JournalOf(const std::vector<FileText>& files)
{
    std::string journal;
    for (const FileText& file : files)
        journal += fmt::format("{}\t{}\n", DraftOf(file.path).filename().string(), file.path.filename().string());
    return journal + fmt::format("{}{}\n", kJournalEnd, files.size());
}

/// The pairs of draft and file that a whole journal names, or nothing if it is cut off or names anything else.
std::optional<std::vector<std::pair<std::string, std::string>>> ParseJournal(std::string_view journal)
{
    std::vector<std::pair<std::string, std::string>> pairs;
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
        if (!isPlain)
            return std::nullopt;
        pairs.emplace_back(draft, name);
    }
    return std::nullopt;
}

void RemoveDrafts(const std::vector<FileText>& files)
{
    for (const FileText& file : files)
        unlink(DraftOf(file.path).c_str());
}

} // namespace

void ReplaceFiles(const std::vector<FileText>& files)
{
    if (files.empty())
        return;
    const fs::path folder = files.front().path.parent_path();
    const fs::path journal = folder / kJournalName;
    std::string failures;
    const auto fail = [&](const fs::path& path, const std::system_error& error) {
        failures += fmt::format("{}Could not write {}: {}", failures.empty() ? "" : "; ", path.string(),
                                error.code().message());
    };

    fs::path writing = folder;
    try {
        fs::create_directories(folder);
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
        throw Error("{}{}", failures, files.size() > 1 ? fmt::format(" (with {} more)", files.size() - 1) : "");
    }

    // From here on, a launch after a crash finishes the group from the journal.
    for (const FileText& file : files) {
        try {
            Publish(DraftOf(file.path), file.path);
        } catch (const std::system_error& error) {
            unlink(DraftOf(file.path).c_str());
            fail(file.path, error);
        }
    }
    try {
        FlushFolder(folder);
        if (files.size() > 1) {
            BeforeFileOperation();
            fs::remove(journal);
        }
    } catch (const std::system_error& error) {
        fail(journal, error);
    }
    if (!failures.empty())
        throw Error("{}", failures);
}

void ReplaceFile(const fs::path& path, std::string_view text)
{
    ReplaceFiles({{path, std::string(text)}});
}

std::vector<std::string> RecoverFolder(const fs::path& folder)
{
    std::vector<std::string> done;
    std::error_code failure;
    const fs::path journal = folder / kJournalName;
    const fs::file_status found = fs::symlink_status(journal, failure);
    if (fs::is_regular_file(found)) {
        std::ifstream file(journal, std::ios::binary);
        std::string text;
        text.assign(std::istreambuf_iterator<char>(file), {});
        if (const auto pairs = ParseJournal(text)) {
            // A draft that is gone was published before the crash.
            for (const auto& [draft, name] : *pairs) {
                fs::rename(folder / draft, folder / name, failure);
                if (!failure)
                    done.push_back(fmt::format("Finished writing {} after an interruption", name));
            }
            FlushFolder(folder);
        } else {
            done.push_back("Dropped a group of writes that an interruption left unfinished");
        }
    }
    // Nor is anything else under its name, such as a pipe, left to stop the next group.
    if (fs::exists(found) && !fs::is_directory(found))
        fs::remove(journal, failure);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, failure)) {
        if (entry.path().filename().string().ends_with(kDraftSuffix))
            fs::remove(entry.path(), failure);
    }
    return done;
}

void SetFileOperationHook(void (*hook)())
{
    fileOperationHook = hook;
}

void LetFileSizeLimitsFailWrites()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FileWriter::FileWriter()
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
    return std::ranges::any_of(
        _jobs, [&](const auto& job) { return std::ranges::find(job, path, &FileText::path) != job.end(); });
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

        const std::vector<FileText>& job = _jobs.front();
        lock.unlock();
        std::optional<std::string> failure;
        bool outOfMemory = false;
        try {
            ReplaceFiles(job);
        } catch (const Error& error) {
            failure = error.what();
        } catch (const std::bad_alloc&) {
            // Told on the main loop, which ends the game. A draft left behind goes at the next launch.
            outOfMemory = true;
        }
        lock.lock();

        _outOfMemory |= outOfMemory;

        if (failure)
            _failures.push_back(std::move(*failure));
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace engine
