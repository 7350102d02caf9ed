#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// A whole new text for a file.
struct FileText {
    std::filesystem::path path;
    std::string text;
    /// A file of the player's own that the game holds only to write it again: one that cannot be written, such as
    /// one whose name is too long for a draft, or that finds no room, is left out of its group, which lands without
    /// it, so that it never keeps the game's own files from landing.
    bool mayBeLeftOut = false;
};

/// A file that its group landed without.
struct LeftOut {
    std::filesystem::path path;
    std::string why;
};

/// Replaces files of one folder so that a crash, a full disk or a power cut leaves either all the old texts or all
/// the new ones, once `RecoverFolder` has run. Raises an `Error` when it could not: a key that may not be replaced,
/// such as one marked immutable, fails the group before anything of it moves. Adds to `told` what it found in the way
/// and set aside, for the log. The folder is never made here: one that the player removed and that is made
/// again is not the game's own until its owner has taken it. Gives the files that may be left out and could not be
/// written: the rest of the group landed without them.
std::vector<LeftOut> ReplaceFiles(const std::vector<FileText>& files, std::vector<std::string>* told = nullptr);
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// What a launch did to the writes that a crash interrupted.
struct Recovery {
    std::vector<std::string> done;   // for the log
    std::vector<std::string> faults; // each a fault of the journal or of the folder, never of a key
    /// The files whose new text a journal names but could not be moved into place, such as on a folder that takes
    /// no writes, or once other files of the journal have been: each is read from its draft, which holds the text
    /// after the interrupted action.
    std::map<std::string, std::filesystem::path, std::less<>> redirects;
};

/// Completes the replacement that a crash interrupted, or undoes it if it had not got far enough, and removes the
/// drafts left behind. Only the process that owns the folder may run it, before it reads anything there. It raises
/// nothing: what it could not do is in the faults it gives.
Recovery RecoverFolder(const std::filesystem::path& folder);

/// The whole text of a plain file, read without ever blocking: a hostile folder may hold a pipe under a file's name.
/// One longer than `maxBytes`, or anything but a plain file, is an `Error` and is not read.
std::string ReadPlainFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

/// A name in the folder for keeping what cannot be used under `name`: "<name>.unreadable", or "<name>.unreadable-2"
/// and on, so that it never takes the place of an earlier one, which may be the one worth rescuing.
std::string FreeUnreadableName(const std::filesystem::path& folder, std::string_view name);

/// A limit on the size of files kills a process at the write that crosses it, unless the signal is ignored: then
/// the write fails as it does on a full disk, and the game plays on. For the whole process.
void LetFileSizeLimitsFailWrites();

/// `Examine` is the look at whether a key may be replaced at all, before anything of its group moves. `Take` is the
/// taking of a save folder that the game has just made again, before anything is written there.
enum class FileOperation { Examine, Write, Flush, Rename, Delete, Take };

/// Called before each look, write, flush, rename and deletion of replacing or recovering files, on the thread that
/// does it, with the path it is done to: a test stops the process there to see what a kill at that moment leaves, or
/// raises an error there to see what a failure leaves.
void SetFileOperationHook(void (*hook)(FileOperation operation, const std::filesystem::path& path));

/// Replaces files on a thread of its own, one group at a time, in the order they were handed in. A group that
/// fails is kept: it lands with the next group that can be written, merged with it, so that no group ever lands
/// without the failed ones before it.
///
/// It holds the whole text of every file of the folder as the game knows it: those it was told of, and those handed
/// in since, up to the last group. A folder that had to be made again gets all of them as its first group, so that it
/// never holds a part of the save, and so does every group a file held that is gone from the folder, such as after
/// the player emptied it: after each group, the folder holds the whole save. Files that the game was only told of,
/// and that it neither read nor wrote since, are the player's own: one that cannot be written again is left out, said
/// once, and tried again with each group.
class FileWriter {
public:
    /// Called on the writer's thread before each group, with the folder it writes into. True when the folder was
    /// made again, or lacks what landed elsewhere meanwhile, and is to be given every file held. An error it raises
    /// fails the group as a failed write does.
    using BeforeGroup = std::function<bool(const std::filesystem::path& folder)>;

    explicit FileWriter(BeforeGroup beforeEachGroup = {});
    /// Finishes every write first.
    ~FileWriter();

    /// An empty group writes only what failed before, if anything did.
    void Write(std::vector<FileText> files);
    /// Whether a group that holds the file is waiting or being written.
    bool IsWriting(const std::filesystem::path& path) const;
    void Wait() const;

    /// The newest text of the file among the groups that failed, which the disk does not hold yet. A group being
    /// written meanwhile lands it or keeps it: either way, this is the file's text.
    std::optional<std::string> Unwritten(const std::filesystem::path& path) const;
    /// The files that failed groups hold, in the order they were first handed in.
    std::vector<std::filesystem::path> UnwrittenPaths() const;
    /// Whether anything that failed still waits to be written.
    bool HasUnwritten() const;
    /// Drops the file's text from the failed groups and from those held, and its draft from a journal they left,
    /// for a file that is deleted.
    void Forget(const std::filesystem::path& path);

    /// The text that the file holds on the disk, as the game read it. One handed in since is newer, and stays.
    void Remember(const std::filesystem::path& path, std::string text);
    /// The text of a file found in the folder, which the game has not read: the player's own until the game reads or
    /// writes it.
    void RememberFound(const std::filesystem::path& path, std::string text);
    /// The file's text as the game knows it: the one handed in last, or else the one it was told of.
    std::optional<std::string> Held(const std::filesystem::path& path) const;
    /// The same, for the game to read: a file found in the folder is the game's own from then on.
    std::optional<std::string> ReadHeld(const std::filesystem::path& path);
    bool IsHeld(const std::filesystem::path& path) const;
    std::vector<std::filesystem::path> HeldPaths() const;
    /// For a file that was renamed on the disk.
    void Renamed(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Why writes have failed, and what they found in the way, since this was last called. A stretch of groups that
    /// fail one after the other is told by its first failure, and then by the first failure of each new cause in it,
    /// such as a full disk and then a folder taken by another copy. Raises `std::bad_alloc` once the writer has run
    /// out of memory: that group was not written.
    std::vector<std::string> TakeFailures();
    /// What the writer wrote again, and what of the player's it could not, since this was last called.
    std::vector<std::string> TakeNotices();

private:
    struct HeldText {
        std::string text; // the newest
        /// As the folder holds it after the last group that landed, or as the game found it there: what a file
        /// gone from the folder is written again with. None for one that no group has landed yet.
        std::optional<std::string> landed;
        bool isFound = false; // only found in the folder, and neither read nor written since
    };

    void Work();
    /// Every file held, for a folder that is to get the whole save. Called with the mutex held.
    std::vector<FileText> WholeSave() const;
    /// Adds to the group the files that the folder held and that are gone from it, as it held them.
    void TakeInWhatIsGone(std::vector<FileText>& group, const std::filesystem::path& folder);
    /// Deletes, in a folder that got the whole save, what the game deleted while it played: one that it owned
    /// earlier may still hold it.
    void DeleteWhatWasDeleted();
    /// A file that the game read or wrote is its own, also where a failed group holds it. Called with the mutex held.
    void Claim(const std::filesystem::path& path);
    /// Tells what a group that landed wrote again, and what it left out. Called with the mutex held.
    void TellLanded(const std::filesystem::path& folder, bool isWhole, const std::vector<LeftOut>& leftOut);

    BeforeGroup _beforeEachGroup;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<std::vector<FileText>> _jobs; // the front one stays here until it is on disk
    std::vector<FileText> _unwritten;        // one text a file: the newest of the groups that failed
    std::map<std::filesystem::path, HeldText> _held;
    std::set<std::filesystem::path> _gone;        // found gone from the folder, until they land there again
    std::set<std::filesystem::path> _deleted;     // held once, and deleted by the game since
    std::set<std::filesystem::path> _toldLeftOut; // the player's files left out and told of, until they land
    std::vector<std::string> _failures;
    std::vector<std::string> _notices;
    std::set<std::string> _toldCauses; // in this stretch of failures
    bool _isFailing = false;           // since the last group that landed
    bool _owesWhole = false;           // the whole save failed, and is what is unwritten
    bool _isClosing = false;
    bool _outOfMemory = false;
    std::thread _thread;
};

} // namespace engine
