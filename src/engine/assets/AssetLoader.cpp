/*
 * Keeps the loader function for each file extension, filled during static initialisation and
 * looked up when a file is loaded.
 */
#include "engine/assets/AssetLoader.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, AssetLoader, std::less<>>& Loaders()
{
    // Built on first use, because static initialisers in other files register loaders in no fixed
    // order.
    static std::map<std::string, AssetLoader, std::less<>> loaders;
    return loaders;
}

} // namespace

bool RegisterAssetLoader(std::string extension, AssetLoader loader)
{
    return Loaders().emplace(std::move(extension), loader).second;
}

AssetLoader FindAssetLoader(std::string_view extension)
{
    const auto found = Loaders().find(extension);
    return found == Loaders().end() ? nullptr : found->second;
}

} // namespace engine
