#include "engine/platform/Folders.h"

#include "engine/core/Error.h"

#include <SDL.h>

namespace engine {

namespace {

std::filesystem::path TakePath(char* path, std::string_view what)
{
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    if (!owned)
        throw Error("The {} folder is not available ({})", what, SDL_GetError());
    return owned.get();
}

} // namespace

std::filesystem::path ContentFolderBesideProgram()
{
    const auto folder = TakePath(SDL_GetBasePath(), "program's") / "content";
    if (!std::filesystem::is_directory(folder))
        throw Error("The content folder is missing: {}", folder.string());
    return folder;
}

std::filesystem::path UserDataFolder(const std::string& gameName)
{
    return TakePath(SDL_GetPrefPath("", gameName.c_str()), "save");
}

} // namespace engine
