#include "engine/storage/FileWriter.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

[[noreturn]] void ThrowLastError()
{
    throw std::system_error(errno, std::generic_category());
}

/// The standard streams cannot flush to the disk itself.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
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

void WriteToDisk(const std::filesystem::path& path, std::string_view text)
{
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(text);
    if (!file.FlushToDisk())
        ThrowLastError();
}

} // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path draft = path.string() + ".tmp";
    try {
        std::filesystem::create_directories(path.parent_path());
        WriteToDisk(draft, text);
        std::filesystem::rename(draft, path);
        // Makes the rename itself last. Some file systems cannot, and there is nothing more to try on those.
        OpenFile(path.parent_path(), O_RDONLY).FlushToDisk();
    } catch (const std::system_error& error) {
        unlink(draft.c_str());
        throw Error("Could not write {}: {}", path.string(), error.code().message());
    }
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

void FileWriter::Write(std::filesystem::path path, std::string text)
{
    const std::lock_guard lock(_mutex);
    _jobs.push_back({std::move(path), std::move(text)});
    if (!_thread.joinable())
        _thread = std::thread(&FileWriter::Work, this);
    _changed.notify_all();
}

bool FileWriter::IsWriting(const std::filesystem::path& path) const
{
    const std::lock_guard lock(_mutex);
    return std::ranges::find(_jobs, path, &Job::path) != _jobs.end();
}

void FileWriter::Wait() const
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

std::vector<std::string> FileWriter::TakeFailures()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
}

void FileWriter::Work()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isClosing || !_jobs.empty(); });
        if (_jobs.empty())
            return;

        const Job& job = _jobs.front();
        lock.unlock();
        std::optional<std::string> failure;
        try {
            ReplaceFile(job.path, job.text);
        } catch (const Error& error) {
            failure = error.what();
        }
        lock.lock();

        if (failure)
            _failures.push_back(std::move(*failure));
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace engine
