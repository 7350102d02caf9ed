/*
 * Maps content files to addresses and hands out the JSON or raw text behind them. Adding a file
 * records it by address; its JSON waits until a lookup or a listing needs it, and Parse() then
 * stores the documents. A family file yields one document per member, addressed as "file#member".
 * Three table files take another path: they are parsed when added and searched part by part. Roots
 * must be added in order of precedence.
 */
#include "engine/assets/ContentFiles.h"

#include "engine/core/Error.h"
#include "engine/serial/Reader.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsJson(const fs::path& path)
{
    return path.extension() == ".json";
}

std::string AddressOf(fs::path path)
{
    return path.replace_extension().generic_string();
}

// Cuts off a member: "ui/menu#title" gives "ui/menu". Without a '#', find() returns npos and the
// whole address stays.
std::string_view FileAddress(std::string_view address)
{
    return address.substr(0, address.find('#'));
}

// Looks at the last name only: "bats/_common" and the nameless "bats#" are bases, "_old/bat" is
// not. With neither separator, npos + 1 wraps to 0.
bool IsOnlyABase(std::string_view address)
{
    const std::string_view name = address.substr(address.find_last_of("/#") + 1);
    return name.empty() || name.starts_with('_');
}

// Reaches nested values too, because AddressIn() takes the family from the very value that holds
// the text.
void SetSource(Json& value, const std::shared_ptr<const JsonSource>& source)
{
    value.source = source;
    for (Json& item : value.items) {
        SetSource(item, source);
    }
}

void RequireObject(const Json& value)
{
    if (!value.Is(Json::Kind::Object)) {
        value.Fail("expected an object");
    }
}

} // namespace

std::string ContentFiles::File::Read() const
{
    if (contents) {
        return *contents;
    }
    const std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw Error("{}: cannot be read", path.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

void ContentFiles::AddRoot(const fs::path& root)
{
    // With an error code, a root that cannot be opened gives an empty walk instead of an
    // exception.
    std::error_code missing;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, missing)) {
        const fs::path& path = entry.path();
        if (!IsJson(path) && !FindAssetLoader(path.extension().string())) {
            continue;
        }
        const fs::path relative = path.lexically_relative(root);
        const File file{path, {}, {}};
        if (AddToTable(relative, file)) {
            continue;
        }
        // try_emplace keeps the file already known, so the earlier root wins. Another extension at
        // the same address is noted, and Require() raises it when that address is used.
        File& known = _files.try_emplace(AddressOf(relative), file).first->second;
        if (known.path.extension() != path.extension()) {
            known.rival = path;
        }
    }
}

void ContentFiles::Add(const std::string& path, std::string contents)
{
    File file{path, std::move(contents), {}};
    if (!AddToTable(path, file)) {
        const std::string address = AddressOf(path);
        // Drops the file's document and its "#" members; the new File is unparsed, so they are
        // read again on demand. Pointers from Document() to them end here.
        std::erase_if(_documents, [&](const auto& entry) { return FileAddress(entry.first) == address; });
        _files[address] = std::move(file);
    }
}

bool ContentFiles::AddToTable(const fs::path& path, const File& file)
{
    // Only at the top of a root: "ui/palette.json" is an ordinary file.
    if (path != "palette.json" && path != "layers.json" && path != "labels.json") {
        return false;
    }
    _tables[AddressOf(path)].push_back(Json::Parse(file.Read(), file.path.string()));
    return true;
}

const Json* ContentFiles::FindInTable(std::string_view table, std::string_view name)
{
    if (const auto parts = _tables.find(table); parts != _tables.end()) {
        // Parts are searched in the order they were added, so the first one with the entry wins.
        for (const Json& part : parts->second) {
            if (const Json* entry = part.Find(name)) {
                return entry;
            }
        }
    }
    return nullptr;
}

bool ContentFiles::Contains(std::string_view address)
{
    const auto file = _files.find(FileAddress(address));
    if (file == _files.end()) {
        return false;
    }
    if (file->first == address) {
        return true;
    }
    Parse(file->first);
    return _documents.contains(address);
}

std::vector<std::string> ContentFiles::Addresses(std::string_view prefix)
{
    std::vector<std::string> addresses;
    for (const auto& [address, file] : _files) {
        if (!IsJson(file.path)) {
            addresses.push_back(address);
        } else if (address.starts_with(FileAddress(prefix))) {
            // The prefix "bats#b" needs the members of "bats", so its file part picks what to
            // parse. Parse() adds nothing to _files, which keeps this loop valid.
            Parse(address);
        }
    }
    for (const auto& [address, document] : _documents) {
        addresses.push_back(address);
    }
    std::erase_if(addresses,
                  [&](const std::string& found) { return !found.starts_with(prefix) || IsOnlyABase(found); });
    std::ranges::sort(addresses);
    return addresses;
}

std::string ContentFiles::AddressIn(const Reader& text)
{
    if (!text.IsText())
        text.FailExpecting("the address of an asset");
    const std::string& written = text.AsText();
    // A text of "#bat" in the family "cave/flying" means "cave/flying#bat".
    std::string address = written.starts_with('#') ? text.Value().source->family + written : written;
    if (!Contains(address))
        text.Fail(fmt::format("unknown asset \"{}\"", written));
    return address;
}

const ContentFiles::File& ContentFiles::Require(std::string_view address) const
{
    const auto found = _files.find(FileAddress(address));
    if (found == _files.end()) {
        throw Error("unknown asset \"{}\"", address);
    }
    const File& file = found->second;
    if (file.rival) {
        throw Error("{} and {} have the same address", file.path.string(), file.rival->string());
    }
    return file;
}

const Json* ContentFiles::Document(std::string_view address)
{
    const File& file = Require(address);
    Parse(FileAddress(address));
    if (const auto found = _documents.find(address); found != _documents.end()) {
        return &found->second;
    }
    // Only a file of another kind, asked for without a '#', may give null.
    if (IsJson(file.path) || FileAddress(address) != address) {
        throw Error("{}: has no member called \"{}\"", file.path.string(), address);
    }
    return nullptr;
}

AssetFile ContentFiles::Read(std::string_view address) const
{
    const File& file = Require(address);
    return {std::string(address), file.path, file.Read()};
}

void ContentFiles::Parse(std::string_view fileAddress)
{
    auto& [address, file] = *_files.find(fileAddress);
    if (file.isParsed || !IsJson(file.path)) {
        return;
    }
    Json document = Json::Parse(file.Read(), file.path.string());
    RequireObject(document);
    if (document.Find("family")) {
        SplitFamily(address, std::move(document));
    } else {
        _documents.emplace(address, std::move(document));
    }
    // Set last, so a file that fails to parse raises its error again at the next lookup.
    file.isParsed = true;
}

/// What the members have in common becomes the nameless member, which the others extend by default.
void ContentFiles::SplitFamily(const std::string& address, Json document)
{
    const JsonSource source{document.source->file, address};
    Json family = *document.Find("family");
    RequireObject(family);
    document.Remove("family");
    for (Json& member : family.items) {
        RequireObject(member);
        if (!member.Find("extends")) {
            // Within the family, "#" stands for the nameless member. The null source is filled in
            // by SetSource() below.
            member.items.push_back({Json::Kind::Text, member.line, nullptr, "extends", "#", {}});
        }
    }
    // Added after the loop above, so that the shared part does not extend itself.
    family.items.push_back(std::move(document));
    for (Json& member : family.items) {
        SetSource(member, std::make_shared<JsonSource>(source));
        const std::string memberAddress = address + '#' + member.key;
        _documents.emplace(memberAddress, std::move(member));
    }
}

} // namespace engine
