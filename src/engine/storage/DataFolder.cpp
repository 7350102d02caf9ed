#include "engine/storage/DataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

// The player may remove the folder, or its lock file, while the game plays: each group is written only into a folder
// that the game still owns.
DataFolder::DataFolder()
    : _writer(std::make_unique<FileWriter>([this](const fs::path& folder) {
          if (!_lock)
              throw Error("The game does not own {}, and writes nothing there", folder.string());
          _lock->Keep(folder);
      }))
{}

DataFolder::~DataFolder()
{
    if (!_dropsGathered)
        RunGuarded([this] { HandOver(); });
}

bool DataFolder::Exists(std::string_view name)
{
    if (Gathered(Folder() / name))
        return true;
    const fs::path path = SettledPath(name);
    if (_writer->Unwritten(path) || Redirected(name))
        return true;
    // Anything but a folder counts, so that a pipe or a device under a key's name is set aside, not waited on.
    const fs::file_status status = fs::status(path);
    return fs::exists(status) && !fs::is_directory(status);
}

std::vector<std::string> DataFolder::List()
{
    FinishWrites();
    std::vector<std::string> names;
    std::error_code failure;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder(), failure)) {
        // A link that leads nowhere, or round in a circle, is listed too, so that a wipe removes it. The lock file
        // holds no key, and stays for as long as the folder does.
        if (!entry.is_directory(failure) && entry.path().filename() != FolderLock::kFileName)
            names.push_back(entry.path().filename());
    }
    for (const fs::path& unwritten : _writer->UnwrittenPaths())
        names.push_back(unwritten.filename());
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

std::string DataFolder::Read(std::string_view name, std::uintmax_t maxBytes)
{
    if (const FileText* gathered = Gathered(Folder() / name))
        return gathered->text;
    const fs::path path = SettledPath(name);
    if (std::optional<std::string> unwritten = _writer->Unwritten(path))
        return std::move(*unwritten);
    if (const fs::path* draft = Redirected(name))
        return ReadPlainFile(*draft, maxBytes);
    return ReadPlainFile(path, maxBytes);
}

void DataFolder::Rename(std::string_view name, std::string_view newName)
{
    KeepFolder();
    const fs::path renamed = SettledPath(newName);
    // A file read from its draft is renamed there: what proved unreadable is the draft, and the settled text beside it
    // stays for when the journal is finished or dropped.
    if (const fs::path* draft = Redirected(name)) {
        fs::rename(*draft, renamed);
        _redirects.erase(_redirects.find(name));
        return;
    }
    fs::rename(SettledPath(name), renamed);
}

void DataFolder::Delete(std::string_view name)
{
    KeepFolder();
    const fs::path path = SettledPath(name);
    // A text that failed to land would otherwise bring the file back with the next write. The group that may be
    // landing it ends first.
    if (_writer->Unwritten(path)) {
        _writer->Wait();
        _writer->Forget(path);
    }
    // So does the journal of an interrupted group that a launch could not finish.
    if (const fs::path* draft = Redirected(name)) {
        fs::remove(*draft);
        _redirects.erase(_redirects.find(name));
    }
    fs::remove(path);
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
    // Told here only, so that no read or wait in the middle of another step runs the game's answer.
    if (_isSaving != !_hadUnwritten) {
        _isSaving = !_hadUnwritten;
        OnSavingChanged.Raise(_isSaving);
    }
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
    // The last chance for what failed to land, even when nothing new goes with it.
    if (_gathering.empty() && _writer->HasUnwritten())
        _writer->Write({});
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
    for (const std::string& found : _lock ? _lock->TakeNotices() : std::vector<std::string>())
        Log::Warning("{}", found);
    const bool hasUnwritten = _writer->HasUnwritten();
    if (_hadUnwritten && !hasUnwritten)
        Log::Info("What could not be saved before is saved now");
    _hadUnwritten = hasUnwritten;
}

void DataFolder::KeepFolder()
{
    // As before a write: the folder may have been removed meanwhile, and taken by another copy.
    const fs::path& folder = Folder();
    _lock->Keep(folder);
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
    Recovery recovery = RecoverFolder(folder);
    for (const std::string& done : recovery.done)
        Log::Info("{}", done);
    for (const std::string& fault : recovery.faults)
        Log::Error("{}", fault);
    _redirects = std::move(recovery.redirects);
}

fs::path DataFolder::SettledPath(std::string_view name)
{
    fs::path path = Folder() / name;
    if (Gathered(path) || _writer->IsWriting(path))
        FinishWrites();
    return path;
}

const fs::path* DataFolder::Redirected(std::string_view name)
{
    const auto found = _redirects.find(name);
    if (found == _redirects.end())
        return nullptr;
    // A group being written may finish the journal meanwhile, and move the draft into place. What is gathered
    // stays gathered, so that it lands with the rest of its frame.
    _writer->Wait();
    LogFailures();
    std::error_code failure;
    if (fs::exists(fs::symlink_status(found->second, failure)))
        return &found->second;
    _redirects.erase(found);
    return nullptr;
}

FileText* DataFolder::Gathered(const fs::path& path)
{
    const auto found = std::ranges::find(_gathering, path, &FileText::path);
    return found == _gathering.end() ? nullptr : &*found;
}

} // namespace engine
