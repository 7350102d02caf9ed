#include "engine/platform/Folders.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

/// Far more than any entry of the password database takes.
constexpr std::size_t kMaxEntryBytes = 1 << 20;

fs::path TakePath(char* path, std::string_view what)
{
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    if (!owned)
        throw Error("The {} folder is not available ({})", what, SDL_GetError());
    return owned.get();
}

/// How many links the system follows in a row before it gives up.
constexpr int kMaxLinks = 40;

} // namespace

fs::path WhereItLeads(const fs::path& path)
{
    // Followed one by one: nothing that leads nowhere can be made canonical.
    std::error_code failure;
    fs::path leads = path;
    for (int hop = 0; hop < kMaxLinks && fs::is_symlink(fs::symlink_status(leads, failure)); ++hop) {
        const fs::path target = fs::read_symlink(leads, failure);
        if (failure)
            break;
        leads = target.is_absolute() ? target : leads.parent_path() / target;
    }
    const fs::path canonical = fs::weakly_canonical(leads, failure);
    return failure ? leads : canonical;
}

fs::path ContentFolderBesideProgram()
{
    const auto folder = TakePath(SDL_GetBasePath(), "program's") / "content";
    if (!fs::is_directory(folder))
        throw Error("The content folder is missing: {}", folder.string());
    return folder;
}

std::string HomeFromPasswordDatabase()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < kMaxEntryBytes)
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir ? found->pw_dir : "";
}

fs::path UserDataHome(const char* xdgDataHome, const char* home, const std::function<std::string()>& passwordHome)
{
    // An empty or relative value is to be ignored, as if it were not set.
    const auto isAbsolute = [](const char* path) { return path && fs::path(path).is_absolute(); };
    if (isAbsolute(xdgDataHome))
        return xdgDataHome;
    if (isAbsolute(home))
        return fs::path(home) / ".local" / "share";
    if (const std::string recorded = passwordHome(); isAbsolute(recorded.c_str()))
        return fs::path(recorded) / ".local" / "share";
    return {};
}

fs::path UserDataFolder(const std::string& gameName, const std::function<std::string()>& passwordHome)
{
#if defined(__linux__) && !defined(__ANDROID__)
    const fs::path base = UserDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), passwordHome);
    // Not the root nor the folder it was started in, as a home that is empty or relative would give.
    if (base.empty())
        throw Error("No folder to save in was found: HOME is not an absolute path, and neither is the home that the "
                    "system records for this user");
    const fs::path folder = base / gameName;
    std::error_code failure;
    // A link on the way that leads nowhere may lead to a disk that is not mounted now: what it names is not the
    // game's to make.
    fs::path way;
    for (const fs::path& part : folder) {
        way /= part;
        if (!fs::is_symlink(fs::symlink_status(way, failure)) || fs::exists(fs::status(way, failure)))
            continue;
        // The folder itself, or one on the way to it.
        const std::string link =
            way == folder ? fmt::format("The save folder {}", folder.string())
                          : fmt::format("{}, on the way to the save folder {},", way.string(), folder.string());
        if (failure == std::errc::too_many_symbolic_link_levels)
            throw Error("{} is a link that leads round in a circle", link);
        throw Error("{} is a link to {}, which is not there. The game makes no folder there, as it may lie on a disk "
                    "that is not mounted now: mount it, or let the link lead to a folder",
                    link, WhereItLeads(way).string());
    }
    fs::create_directories(folder, failure);
    if (failure)
        throw Error("The save folder is not available ({}: {})", folder.string(), failure.message());
    return folder;
#else
    return TakePath(SDL_GetPrefPath("", gameName.c_str()), "save");
#endif
}

} // namespace engine
