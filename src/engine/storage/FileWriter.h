#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// A whole new text for a file.
struct FileText {
    std::filesystem::path path;
    std::string text;
};

/// Replaces files of one folder so that a crash, a full disk or a power cut leaves either all the old texts or all
/// the new ones, once `RecoverFolder` has run. Raises an `Error` when it could not.
void ReplaceFiles(const std::vector<FileText>& files);
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// Completes the replacement that a crash interrupted, or undoes it if it had not got far enough, and removes the
/// drafts left behind. Only the process that owns the folder may run it, before it reads anything there. Gives what
/// it did, for the log.
std::vector<std::string> RecoverFolder(const std::filesystem::path& folder);

/// A limit on the size of files kills a process at the write that crosses it, unless the signal is ignored: then
/// the write fails as it does on a full disk, and the game plays on. For the whole process.
void LetFileSizeLimitsFailWrites();

/// Called before each write, flush, rename and deletion of replacing files, on the thread that does it: a test
/// stops the process there to see what a kill at that moment leaves.
void SetFileOperationHook(void (*hook)());

/// Replaces files on a thread of its own, one group at a time, in the order they were handed in.
class FileWriter {
public:
    FileWriter();
    /// Finishes every write first.
    ~FileWriter();

    void Write(std::vector<FileText> files);
    bool IsWriting(const std::filesystem::path& path) const;
    void Wait() const;

    /// Why writes have failed since this was last called. Raises `std::bad_alloc` once the writer has run out of
    /// memory: that group was not written.
    std::vector<std::string> TakeFailures();

private:
    void Work();

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<std::vector<FileText>> _jobs; // the front one stays here until it is on disk
    std::vector<std::string> _failures;
    bool _isClosing = false;
    bool _outOfMemory = false;
    std::thread _thread;
};

} // namespace engine
