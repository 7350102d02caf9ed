/*
 * Keeps a map of texts in memory, filled from its file at construction, and rewrites the whole
 * file after each change. Reads are answered from the map alone and touch no disk.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/serial/Serializer.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr std::uintmax_t kMaxBytes = 1 << 20;

} // namespace

Preferences::Preferences()
{
    // Even a file that cannot be looked at only costs the settings.
    RunGuarded(
        [&] {
            DataFolder& folder = GetSystem<DataFolder>();
            if (folder.Exists(kFileName))
                _values = Deserialize<decltype(_values)>(folder.Read(kFileName, kMaxBytes), SaveProfile::Plain);
        },
        kFileName);
}

std::string Preferences::Get(const std::string& key, std::string fallback) const
{
    if (Has(key))
        return _values.at(key);
    return fallback;
}

void Preferences::Set(const std::string& key, std::string value)
{
    _values[key] = std::move(value);
    Store();
}

void Preferences::Delete(const std::string& key)
{
    _values.erase(key);
    Store();
}

void Preferences::DeleteAll()
{
    _values.clear();
    Store();
}

void Preferences::Store() const
{
    // An empty map is kept as no file at all. The constructor then finds nothing to read and
    // starts with an empty map, so deleting the last key and never having set one look the same.
    if (_values.empty())
        GetSystem<DataFolder>().Delete(kFileName);
    else
        GetSystem<DataFolder>().Write(kFileName, Serialize(_values, SaveProfile::Plain));
}

} // namespace engine
