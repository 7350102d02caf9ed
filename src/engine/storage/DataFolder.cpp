#include "engine/storage/DataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Reads without ever blocking: a hostile folder may hold a pipe under a file's name.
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
        throw fail(fmt::format("it holds {} bytes, far more than any save", status.st_size));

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

} // namespace

DataFolder::DataFolder() : _writer(std::make_unique<FileWriter>()) {}

DataFolder::~DataFolder()
{
    if (!_dropsGathered)
        RunGuarded([this] { HandOver(); });
}

bool DataFolder::Exists(std::string_view name)
{
    const fs::path path = Folder() / name;
    if (Gathered(path))
        return true;
    // Anything but a folder counts, so that a pipe or a device under a key's name is set aside, not waited on.
    const fs::file_status status = fs::status(SettledPath(name));
    return fs::exists(status) && !fs::is_directory(status);
}

std::vector<std::string> DataFolder::List()
{
    FinishWrites();
    std::vector<std::string> names;
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), failure)) {
        // A link that leads nowhere, or round in a circle, is listed too, so that a wipe removes it.
        if (!entry.is_directory(failure))
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string DataFolder::Read(std::string_view name, std::uintmax_t maxBytes)
{
    if (const FileText* gathered = Gathered(Folder() / name))
        return gathered->text;
    return ReadPlainFile(SettledPath(name), maxBytes);
}

void DataFolder::Rename(std::string_view name, std::string_view newName)
{
    fs::rename(SettledPath(name), SettledPath(newName));
}

void DataFolder::Delete(std::string_view name)
{
    fs::remove(SettledPath(name));
}

void DataFolder::DeleteAll()
{
    for (const std::string& name : List())
        Delete(name);
}

void DataFolder::Write(std::string_view name, std::string text)
{
    if (_dropsGathered)
        return;
    fs::path path = Folder() / name;
    if (FileText* gathered = Gathered(path))
        gathered->text = std::move(text);
    else
        _gathering.push_back({std::move(path), std::move(text)});
}

void DataFolder::FinishWrites()
{
    HandOver();
    _writer->Wait();
    LogFailures();
}

void DataFolder::Step(Phase phase)
{
    if (phase != Phase::FrameStart)
        return;
    if (_holdToken.use_count() == 1)
        HandOver();
    LogFailures();
}

void DataFolder::OnPause(bool paused)
{
    // A phone may end a game in the background without another word.
    if (paused)
        Suspend();
}

void DataFolder::OnQuit()
{
    // The step that ran out may have left an action half made: what it and the rest of its frame gathered stays off
    // the disk, and so does a quit save, which would take memory too. The frames before it still land.
    if (BrokenContent::IsOutOfMemory()) {
        _dropsGathered = true;
        _gathering.clear();
        _writer->Wait();
        return;
    }
    Suspend();
}

void DataFolder::Suspend()
{
    RunGuarded([this] { OnSuspending.Raise(); });
    FinishWrites();
}

void DataFolder::HandOver()
{
    if (!_gathering.empty())
        _writer->Write(std::exchange(_gathering, {}));
}

void DataFolder::LogFailures()
{
    for (const std::string& failure : _writer->TakeFailures())
        Log::Write(LogLevel::Error, failure);
}

const fs::path& DataFolder::Folder()
{
    const fs::path& folder = Application::Current().Settings().dataFolder;
    if (folder.empty())
        throw Error("The application was started without a data folder");
    if (!_lock)
        Open(folder);
    return folder;
}

void DataFolder::Open(const fs::path& folder)
{
    std::error_code failure;
    fs::create_directories(folder, failure);
    _lock = FolderLock::Take(folder);
    if (!_lock)
        throw Error("Another copy of the game is running on {}", folder.string());
    for (const std::string& done : RecoverFolder(folder))
        Log::Info("{}", done);
}

fs::path DataFolder::SettledPath(std::string_view name)
{
    fs::path path = Folder() / name;
    if (Gathered(path) || _writer->IsWriting(path))
        FinishWrites();
    return path;
}

FileText* DataFolder::Gathered(const fs::path& path)
{
    const auto found = std::ranges::find(_gathering, path, &FileText::path);
    return found == _gathering.end() ? nullptr : &*found;
}

} // namespace engine
