#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace engine {

/// How a test reaches its folder: by the folder's own path, or through symbolic links, as a player does whose save
/// folder lives on a synced folder, a second disk or a dotfiles setup.
enum class Reach { Direct, AbsoluteLink, RelativeLink, TwoLinks };

inline constexpr Reach kEveryReach[] = {Reach::Direct, Reach::AbsoluteLink, Reach::RelativeLink, Reach::TwoLinks};

/// A name for test parameters.
constexpr std::string_view NameOf(Reach reach)
{
    switch (reach) {
    case Reach::Direct: return "Direct";
    case Reach::AbsoluteLink: return "AbsoluteLink";
    case Reach::RelativeLink: return "RelativeLink";
    case Reach::TwoLinks: return "TwoLinks";
    }
    return "Unknown";
}

/// An empty folder of a test's own, removed with everything in it when the test ends. Reached through links, it is
/// "disk/real" inside a temporary folder, and `Path` is the link "saves" in that folder, which leads there directly
/// or by way of a second link, "hop". The folder "disk" stands in for a disk that may be taken away.
class TemporaryFolder {
public:
    explicit TemporaryFolder(Reach reach = Reach::Direct)
    {
        std::string pattern = std::filesystem::temp_directory_path() / "mergehold-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Could not make a temporary folder");
        _base = pattern;
        _real = _path = _base;
        if (reach == Reach::Direct)
            return;
        _real = _base / "disk" / "real";
        _path = _base / "saves";
        std::filesystem::create_directories(_real);
        switch (reach) {
        case Reach::AbsoluteLink: std::filesystem::create_directory_symlink(_real, _path); break;
        case Reach::RelativeLink: std::filesystem::create_directory_symlink("disk/real", _path); break;
        default:
            std::filesystem::create_directory_symlink(_real, _base / "hop");
            std::filesystem::create_directory_symlink("hop", _path);
            break;
        }
    }

    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_base, ignored);
    }

    /// The folder as the code under test is given it: through its links, if it has any.
    const std::filesystem::path& Path() const { return _path; }
    /// The folder itself.
    const std::filesystem::path& Real() const { return _real; }

    /// Removes everything in the folder, and leaves the folder and its links as they are.
    void Empty() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(_real))
            std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path _base, _real, _path;
};

} // namespace engine
