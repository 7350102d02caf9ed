#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;

/// A content file that is not JSON, as its loader receives it.
struct AssetFile {
    std::string address;
    std::filesystem::path path;
    std::string contents;
};

using AssetLoader = std::shared_ptr<Asset> (*)(const AssetFile& file);

/// For `REGISTER_ASSET_LOADER`; loaders are registered before `main` and never change afterwards.
bool RegisterAssetLoader(std::string extension, AssetLoader loader);
AssetLoader FindAssetLoader(std::string_view extension);

} // namespace engine

#define ENGINE_LOADER_FLAG_AT(line) kAssetLoaderRegistered##line
#define ENGINE_LOADER_FLAG(line) ENGINE_LOADER_FLAG_AT(line)

/// Makes the files with an extension addressable: `REGISTER_ASSET_LOADER(".svg", LoadIcon);`
#define REGISTER_ASSET_LOADER(extension, loader)                                                                       \
    [[maybe_unused]] static const bool ENGINE_LOADER_FLAG(__LINE__) = ::engine::RegisterAssetLoader(extension, loader)
