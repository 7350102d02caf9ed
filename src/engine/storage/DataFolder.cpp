#include "engine/storage/DataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/ContentError.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Journal.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

/// Far more than any file of the game holds: a larger one is left to whoever reads it to set aside.
constexpr std::uintmax_t kMaxHeldBytes = 4 << 20;
/// Far more than a whole save: a folder that holds more is not all the game's.
constexpr std::uintmax_t kMaxHeldInAll = 32 << 20;

constexpr std::string_view kHeldTooLittle =
    "is not made again, as the game could not hold all that it found there, and a part of the save would stand for "
    "the whole: nothing is written until the folder is back";

} // namespace

// The player may remove the folder, or its lock file, while the game plays: each group is written only into a folder
// that the game still owns, and one made again gets the whole save first.
DataFolder::DataFolder()
    : _writer(std::make_unique<FileWriter>([this](const fs::path& folder) {
          if (!_lock)
              throw Error("The game does not own {}, and writes nothing there", folder.string());
          _lock->Keep(folder, HoldsAll() ? std::string_view() : kHeldTooLittle);
          return _lock->TakeWholeSaveOwed();
      }))
{}

DataFolder::~DataFolder()
{
    if (!_dropsGathered)
        RunGuarded([this] { HandOver(); });
    // The writer asks this folder about each group before it lands it, also about those handed over just now: they
    // end while all of it is still here.
    _writer->Wait();
}

bool DataFolder::Exists(std::string_view name)
{
    if (Gathered(Folder() / name) || _writer->Held(Folder() / name))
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
    for (const fs::path& held : _writer->HeldPaths())
        names.push_back(held.filename());
    std::ranges::sort(names);
    names.erase(std::ranges::unique(names).begin(), names.end());
    return names;
}

std::string DataFolder::Read(std::string_view name, std::uintmax_t maxBytes)
{
    if (const FileText* gathered = Gathered(Folder() / name))
        return gathered->text;
    // Whatever became of the folder meanwhile, the game goes on from what it holds.
    if (std::optional<std::string> held = _writer->ReadHeld(Folder() / name); held && held->size() <= maxBytes)
        return std::move(*held);
    const fs::path path = SettledPath(name);
    if (std::optional<std::string> unwritten = _writer->Unwritten(path))
        return std::move(*unwritten);
    const fs::path* draft = Redirected(name);
    std::string text = ReadPlainFile(draft ? *draft : path, maxBytes);
    _writer->Remember(path, text);
    return text;
}

void DataFolder::Rename(std::string_view name, std::string_view newName)
{
    // As before a deletion: the groups that may be landing the file end first, also one that makes the folder again
    // with every file.
    _writer->Wait();
    try {
        KeepFolder();
    } catch (const Error&) {
        // Where the folder is gone, or not the game's now, what the game holds is renamed: the next save that makes
        // the folder again, or finds the file gone, writes it under its new name.
        const fs::path path = Folder() / name;
        if (!_writer->IsHeld(path))
            throw;
        _writer->Renamed(path, Folder() / newName);
        std::ranges::replace(_unheld, path, Folder() / newName);
        return;
    }
    const fs::path renamed = SettledPath(newName);
    // A file read from its draft is renamed there: what proved unreadable is the draft, and the settled text beside it
    // stays for when the journal is finished or dropped.
    const fs::path path = SettledPath(name);
    if (const fs::path* draft = Redirected(name)) {
        fs::rename(*draft, renamed);
        _redirects.erase(_redirects.find(name));
    } else {
        // One that the player removed from the folder while the game held it is renamed in what the game holds, and
        // the next write puts it back under its new name.
        std::error_code failure;
        fs::rename(path, renamed, failure);
        if (failure && (failure != std::errc::no_such_file_or_directory || !_writer->IsHeld(path)))
            throw fs::filesystem_error("cannot rename", path, renamed, failure);
    }
    _writer->Renamed(path, renamed);
    std::ranges::replace(_unheld, path, renamed);
}

void DataFolder::Delete(std::string_view name)
{
    // A text that failed to land, or one held for a folder made again, would otherwise bring the file back with the
    // next write. The groups that may be landing it end first, also one that makes the folder again with every file.
    _writer->Wait();
    KeepFolder();
    const fs::path path = SettledPath(name);
    _writer->Wait();
    _writer->Forget(path);
    std::erase(_unheld, path);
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
    // What the notice warned of.
    if (const std::vector<fs::path> unsaved = _writer->UnwrittenPaths(); !unsaved.empty()) {
        std::string names;
        for (const fs::path& path : unsaved)
            names += fmt::format("{}{}", names.empty() ? "" : ", ", path.filename().string());
        Log::Warning("The game quits while saving fails: the latest changes to {} are not saved", names);
    }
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
    for (const std::string& written : _writer->TakeNotices())
        Log::Warning("{}", written);
    const bool hasUnwritten = _writer->HasUnwritten();
    if (_hadUnwritten && !hasUnwritten)
        Log::Info("What could not be saved before is saved now");
    _hadUnwritten = hasUnwritten;
}

void DataFolder::KeepFolder()
{
    // As before a write: the folder may have been removed meanwhile, or taken by another copy. One that is gone is
    // made again only by a write, which gives it the whole save before anything else, and so does the next write
    // into one that is the game's again.
    const fs::path& folder = Folder();
    _lock->Keep(folder, "nothing is changed there before the next save makes it again");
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
    HoldWhatIsThere(folder);
}

void DataFolder::HoldWhatIsThere(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        // Not the lock, nor what a journal left: a player's own draft is no file of the game's.
        const std::string name = entry->path().filename();
        if (name != FolderLock::kFileName && name != detail::kJournalName && !name.ends_with(detail::kDraftSuffix))
            names.push_back(name);
    }
    // Such as a folder that may be written but not read, or one whose listing failed on the way: what the game never
    // saw of it is not held.
    _listedAll = !failure;
    failure.clear();
    for (const auto& [name, draft] : _redirects)
        names.push_back(name);

    std::uintmax_t inAll = 0;
    for (const std::string& name : names) {
        const fs::path path = folder / name;
        const fs::path& from = _redirects.contains(name) ? _redirects.find(name)->second : path;
        // Looked at first, so that nothing but a plain file is ever opened. Anything else, such as a link that a key
        // set aside was, is no part of the save, and nor is a file larger than any of the game's, or one gone since.
        const fs::file_status status = fs::symlink_status(from, failure);
        if (status.type() == fs::file_type::not_found || (!failure && !fs::is_regular_file(status)))
            continue;
        const std::uintmax_t size = failure ? 0 : fs::file_size(from, failure);
        if (!failure && size > kMaxHeldBytes)
            continue;
        try {
            if (failure || inAll + size > kMaxHeldInAll)
                throw Error("{} is not held", path.string());
            std::string text = ReadPlainFile(from, kMaxHeldBytes);
            inAll += text.size();
            _writer->RememberFound(path, std::move(text));
        } catch (const Error&) {
            // Read again, and told of, by whoever asks for it; until then, the game does not hold the whole save.
            _unheld.push_back(path);
        }
    }
}

bool DataFolder::HoldsAll() const
{
    return _listedAll && std::ranges::all_of(_unheld, [&](const fs::path& path) { return _writer->IsHeld(path); });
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
