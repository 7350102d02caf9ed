#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine {

/// An empty folder of a test's own, removed with everything in it when the test ends.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "mergehold-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Could not make a temporary folder");
        _path = pattern;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace engine
