#pragma once

#include "engine/assets/AssetLoader.h"
#include "engine/serial/Json.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Reader;

/// The files under the content roots, by address. A file is parsed when it is first asked for, and only once.
class ContentFiles {
public:
    /// Roots added earlier hide the files of the same path in later ones.
    void AddRoot(const std::filesystem::path& root);
    /// Adds or replaces a file in memory; `path` is relative and has its extension.
    void Add(const std::string& path, std::string contents);

    bool Contains(std::string_view address);
    /// The sorted addresses that start with `prefix`, without the bases whose names start with an underscore.
    std::vector<std::string> Addresses(std::string_view prefix = {});
    /// The full address that a text value names, which must exist.
    std::string AddressIn(const Reader& text);

    /// The JSON written for an address, or null when its file is of another kind.
    const Json* Document(std::string_view address);
    AssetFile Read(std::string_view address) const;

    /// An entry of the tables "palette", "layers" or "labels", to which every root may add.
    const Json* FindInTable(std::string_view table, std::string_view name);

private:
    struct File {
        std::filesystem::path path;
        std::optional<std::string> contents; // only of a file in memory
        std::optional<std::filesystem::path> rival;
        bool isParsed = false;

        std::string Read() const;
    };

    bool AddToTable(const std::filesystem::path& path, const File& file);
    const File& Require(std::string_view address) const;
    void Parse(std::string_view fileAddress);
    void SplitFamily(const std::string& address, Json document);

    std::map<std::string, File, std::less<>> _files;
    std::map<std::string, Json, std::less<>> _documents;
    std::map<std::string, std::vector<Json>, std::less<>> _tables;
};

} // namespace engine
