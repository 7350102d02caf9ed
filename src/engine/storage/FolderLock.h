#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A folder that one process at a time may own. The system lets go of it when the process ends, however it ends.
/// The folder is the one that its path leads to after every link: reached through a link or by its own path, it is
/// one folder, with one lock.
///
/// It is the folder that the game read, wherever the path leads later: a folder that the path leads to anew, through
/// a link pointed elsewhere or put in its place, may hold a save that the player means to keep, and is never written.
/// Only the folder itself is made again, when it was removed or moved away and the folder that held it still stands:
/// a disk that is not mounted leaves a folder beneath its mount point, which is not the game's to write in. The
/// folder that the game read, and each one it made, stay locked and the game's for as long as it plays: a path that
/// leads back to one of them, such as the folder read put back in the place of one made, is owned again.
class FolderLock : public std::enable_shared_from_this<FolderLock> {
public:
    /// Carries the lock in every folder the game owns, beside the folder itself. It is never written nor removed,
    /// and it holds no key.
    static constexpr std::string_view kFileName = "Saves.lock";

    /// The folder's lock for this process, shared by everyone in it who asks by whatever path; null while another
    /// process holds it.
    /// The folder and the file `kFileName` in it both carry the lock, so that a copy that cannot read the folder,
    /// which locks the file alone, is kept out as surely as one that can. Anything but a plain file under that name
    /// is set aside and told of in the log. A folder that cannot be opened or locked is an `Error`, except on a file
    /// system that keeps no locks, where the lock holds the folder without locking it and says so once in the log.
    static std::shared_ptr<FolderLock> Take(const std::filesystem::path& folder);

    /// What `Keep` found.
    enum class Kept {
        AsItWas,
        /// The folder was removed or moved away, and is made again, empty: the whole save is to be written there
        /// before anything else.
        MadeAgain,
        /// The path leads again to a folder that the game owned earlier while it played, which lacks what was saved
        /// since: the whole save is to be written there before anything else.
        TakenBack,
    };

    /// Makes sure, before the game writes into the folder, that the path still leads to the folder that this lock
    /// holds, and that its lock file is still the one locked: a lock file that was removed or replaced is made again
    /// and taken. The folder itself is made again and taken unless the caller gives in `notMadeAgain` what happens
    /// instead, for the error; the same folder back on a disk mounted again is taken again, and so is one that the
    /// game owned earlier, wherever it stands now. Raises an `Error` when
    /// another copy took them first, when they cannot be taken, while the path leads to another folder or to
    /// something else, and while it leads nowhere and the folder may not be made again. Safe on any thread.
    Kept Keep(const std::filesystem::path& folder, std::string_view notMadeAgain = {});

    /// Whether a folder that `Keep` made again, or owned again, since this was last asked lacks what was saved
    /// elsewhere, so that the next group is to be the whole save. Asked by the writer of groups only: a `Keep` on the
    /// main loop leaves the answer to it.
    bool TakeWholeSaveOwed();

    /// What `Keep` set aside or made since this was last called, for the log, which only the main loop may write.
    std::vector<std::string> TakeNotices();

    struct Holding;
    FolderLock(std::filesystem::path folder, std::unique_ptr<Holding> holding);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    /// What the path leads to is no folder that the game owns: where nothing stands, the folder is made again and
    /// taken, and anything else is refused.
    Kept MakeAgain(std::string_view notMadeAgain, bool stands, bool isFolder);
    /// Takes the folder that the path leads to now, afresh, in place of `replaced`: the holding of the same folder
    /// on a disk that was away, or null for a folder made again. The one held until then is kept among the earlier
    /// ones unless it is the one replaced.
    void TakeAgain(std::string_view when, const Holding* replaced);
    /// Makes the earlier holding the one held, and keeps the one held until then among the earlier ones.
    void TakeBack(std::unique_ptr<Holding>& earlier);
    /// Lets go of the earlier folders that are gone for good, which no path can lead back to. Called with the locks of
    /// the process held.
    void DropTheRemoved();

    std::mutex _mutex;
    std::filesystem::path _folder;
    std::unique_ptr<Holding> _holding;
    std::vector<std::unique_ptr<Holding>> _earlier; // each still locked
    bool _isWholeSaveOwed = false;
    std::vector<std::string> _notices;
};

} // namespace engine
