#include "engine/storage/DataFolder.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/storage/FileWriter.h"

#include <algorithm>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

DataFolder::DataFolder() : _writer(std::make_unique<FileWriter>()) {}

DataFolder::~DataFolder() = default;

bool DataFolder::Exists(std::string_view name)
{
    return fs::is_regular_file(SettledPath(name));
}

std::vector<std::string> DataFolder::List()
{
    FinishWrites();
    std::vector<std::string> names;
    if (!fs::exists(Folder()))
        return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
        if (entry.is_regular_file())
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::string DataFolder::Read(std::string_view name)
{
    const fs::path path = SettledPath(name);
    std::string text(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text)))
        throw Error("Could not read {}", path.string());
    return text;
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
    _writer->Write(Folder() / name, std::move(text));
}

void DataFolder::FinishWrites()
{
    _writer->Wait();
    LogFailures();
}

void DataFolder::Step(Phase phase)
{
    if (phase == Phase::FrameStart)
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
    Suspend();
}

void DataFolder::Suspend()
{
    RunGuarded([this] { OnSuspending.Raise(); });
    FinishWrites();
}

void DataFolder::LogFailures()
{
    for (const std::string& failure : _writer->TakeFailures())
        Log::Write(LogLevel::Error, failure);
}

const fs::path& DataFolder::Folder() const
{
    const fs::path& folder = Application::Current().Settings().dataFolder;
    if (folder.empty())
        throw Error("The application was started without a data folder");
    return folder;
}

fs::path DataFolder::SettledPath(std::string_view name)
{
    fs::path path = Folder() / name;
    if (_writer->IsWriting(path))
        FinishWrites();
    return path;
}

} // namespace engine
