#pragma once

#include "engine/core/Error.h"
#include "engine/storage/FileWriter.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

/// What the writer of groups and the recovery of their journals share, for the storage alone: the file operations
/// that a test's hook sees, and the journal.
namespace engine::detail {

/// Names the drafts that a group publishes, once they are all on disk. Its last line says that it is whole.
constexpr std::string_view kJournalName = "Saves.journal";
constexpr std::string_view kDraftSuffix = ".tmp";

/// A group that failed, with the cause apart from the names of its files: a stretch of failures tells each cause once.
class GroupError : public Error {
public:
    GroupError(const std::string& message, std::string cause) : Error(message), cause(std::move(cause)) {}

    std::string cause;
};

void BeforeFileOperation(FileOperation operation, const std::filesystem::path& path);

/// Why a file operation failed, in the words for the log.
std::string WhyOf(const std::system_error& error);

/// Raises an error for a key that stands but that no rename may replace: one marked immutable or append-only, or
/// another user's in a folder whose sticky bit lets only a file's owner replace it. Found after others of its group
/// had moved, it would leave the group landed in part. Where the system does not say, nothing is refused, and the
/// rename tells.
void ExamineKey(const std::filesystem::path& path);

/// The whole text, flushed to the disk, in a file made afresh under the path.
void WriteToDisk(const std::filesystem::path& path, std::string_view text);

/// Makes renames and new names in the folder last. Some file systems cannot, and there is nothing more to try there.
void FlushFolder(const std::filesystem::path& folder);

void Move(const std::filesystem::path& from, const std::filesystem::path& to);
void DeleteQuietly(const std::filesystem::path& path);

/// Moves whatever stands under the path out of the way, under a free name beginning with `name`.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view name);

/// No rename can replace a folder that stands under a file's name, so it is moved out of the way first.
void SetAsideFolderUnder(const std::filesystem::path& path, std::vector<std::string>& told);

/// Named after the process as well, so that no other writer can ever share one.
std::filesystem::path DraftOf(const std::filesystem::path& path);

/// The journal of a group: a line for each draft and its file, and a last one that says it is whole.
std::string JournalOf(const std::vector<FileText>& files);

/// A journal that a group of this process left standing when a rename failed: the group's texts are kept by its
/// writer, to be written again.
void LeaveJournal(const std::filesystem::path& journal, std::string text);
/// For a journal that is gone.
void ForgetJournal(const std::filesystem::path& journal);

/// A group whose renames failed leaves its journal behind, and the next group finishes it before it starts: it
/// cannot start while it stands, or a launch would finish one group without the other. One that no launch could
/// finish either is set aside, and told of, so that it stops no group after it, unless a part of it has landed.
/// Raises a `GroupError` when the group after it may not start.
void FinishEarlierGroup(const std::filesystem::path& journal, std::vector<std::string>& told);

} // namespace engine::detail
