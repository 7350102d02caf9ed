#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/storage/FileWriter.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FolderLock;

/// The game's own folder of text files that outlast the run. Every operation sees the writes started before it,
/// also those that failed: their texts are kept until a later write, or the last one before a pause or a quit, lands
/// them together with its own. Apart from `Write`, an operation that fails raises an error.
///
/// The first use takes the folder for this process, so that no other copy of the game can write there meanwhile,
/// and finishes or undoes the writes that a crash interrupted. Where they cannot be finished, as on a folder that
/// takes no writes, the files they name are read as they are after them. It then holds the text of every file, and
/// of every one written since: reads come from there, whatever became of the folder, and a folder that the player
/// removed while the game plays is made again with all of them in its first write, as is every one of them that the
/// player removed from the folder. Where the game could not hold them all, the folder is not made again.
class DataFolder final : public System {
public:
    DataFolder();
    ~DataFolder() override;

    bool Exists(std::string_view name);
    std::vector<std::string> List();
    /// The whole text. One longer than `maxBytes`, or anything but a plain file, is an error and is not read.
    std::string Read(std::string_view name, std::uintmax_t maxBytes = UINTMAX_MAX);
    void Rename(std::string_view name, std::string_view newName);
    void Delete(std::string_view name);
    void DeleteAll();

    /// Replaces the file in the background, wholly or not at all. Every file written in one frame lands together
    /// with the others, or none of them does, and never without those of earlier frames that failed. A failure is
    /// logged on the main loop, once for a stretch of them.
    void Write(std::string_view name, std::string text);
    /// Whether writes of this frame, or of a hold, are waiting to be handed to the disk together.
    bool IsGathering() const { return !_gathering.empty(); }
    /// While the hold lives, writes keep gathering across frames, so that an action that spans frames lands whole.
    /// A pause or a quit writes them all the same.
    [[nodiscard]] std::shared_ptr<const void> HoldWrites() const { return _holdToken; }
    /// Returns when everything written so far is on disk.
    void FinishWrites();

    /// Whether what was written lands, as the game was last told by `OnSavingChanged`.
    bool IsSaving() const { return _isSaving; }

    /// The last chance to write before the game pauses or quits. It follows every component's own step.
    Event<> OnSuspending;
    /// Raised at the start of a frame with false once writes have failed, and with true once all that failed has
    /// landed: once for each end of a stretch of failures. A stretch that ends before the next frame raises nothing,
    /// and nor does one that only a pause or a quit sees.
    Event<bool> OnSavingChanged;

private:
    void Step(Phase phase) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void Suspend();
    void HandOver();
    void LogFailures();
    const std::filesystem::path& Folder();
    /// The folder, made sure to be the one this copy owns, for a change made on the main loop.
    void KeepFolder();
    void Open(const std::filesystem::path& folder);
    /// Holds the text of every file found at launch, for a folder that has to be made again while the game plays.
    void HoldWhatIsThere(const std::filesystem::path& folder);
    /// Whether the game holds a text of every file found at launch, so that a folder made again gets the whole
    /// save. Asked on the writer's thread.
    bool HoldsAll() const;
    std::filesystem::path SettledPath(std::string_view name);
    FileText* Gathered(const std::filesystem::path& path);
    /// The draft to read the file from while the journal that names it cannot be finished.
    const std::filesystem::path* Redirected(std::string_view name);

    // What the writer's thread asks before each group, declared before it so that they outlive it.
    std::shared_ptr<FolderLock> _lock;
    // What the launch found and could not hold. It changes only while no group is written.
    bool _listedAll = true;
    std::vector<std::filesystem::path> _unheld;
    std::unique_ptr<FileWriter> _writer;
    std::vector<FileText> _gathering;
    std::map<std::string, std::filesystem::path, std::less<>> _redirects;
    std::shared_ptr<const void> _holdToken = std::make_shared<int>();
    bool _dropsGathered = false; // once a quit after memory ran out has begun
    bool _hadUnwritten = false;  // when failures were last logged
    bool _isSaving = true;
};

} // namespace engine
