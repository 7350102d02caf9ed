#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileWriter;

/// The game's own folder of text files that outlast the run. Every operation sees the writes started before it.
/// Apart from `Write`, one that fails raises an error.
class DataFolder final : public System {
public:
    DataFolder();
    ~DataFolder() override;

    bool Exists(std::string_view name);
    std::vector<std::string> List();
    std::string Read(std::string_view name);
    void Rename(std::string_view name, std::string_view newName);
    void Delete(std::string_view name);
    void DeleteAll();

    /// Replaces the file in the background, wholly or not at all. A failure is logged on the main loop.
    void Write(std::string_view name, std::string text);
    /// Returns when everything written so far is on disk.
    void FinishWrites();

    /// The last chance to write before the game pauses or quits. It follows every component's own step.
    Event<> OnSuspending;

private:
    void Step(Phase phase) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void Suspend();
    void LogFailures();
    const std::filesystem::path& Folder() const;
    std::filesystem::path SettledPath(std::string_view name);

    std::unique_ptr<FileWriter> _writer;
};

} // namespace engine
