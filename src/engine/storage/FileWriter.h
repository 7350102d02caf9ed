#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Replaces a file so that a crash, a full disk or a power cut leaves either the old text or the new one.
/// Raises an `Error` when it could not.
void ReplaceFile(const std::filesystem::path& path, std::string_view text);

/// Replaces files on a thread of its own, one at a time, in the order they were handed in.
class FileWriter {
public:
    FileWriter() = default;
    /// Finishes every write first.
    ~FileWriter();

    void Write(std::filesystem::path path, std::string text);
    bool IsWriting(const std::filesystem::path& path) const;
    void Wait() const;

    /// Why writes have failed since this was last called.
    std::vector<std::string> TakeFailures();

private:
    struct Job {
        std::filesystem::path path;
        std::string text;
    };

    void Work();

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<Job> _jobs; // the front one stays here until it is on disk
    std::vector<std::string> _failures;
    bool _isClosing = false;
    std::thread _thread;
};

} // namespace engine
