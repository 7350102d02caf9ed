/*
 * Keeps saved texts by key, with a queue in front of the files. Both ways of saving fill
 * _provideQueue, and ProvideAllQueued empties it into the folder. Reads prefer a queued text to
 * the file and pass it through the converters. An error while reading, other than lack of memory,
 * sends the key to SetAside, after which it counts as absent until a new text is provided.
 */
#include "frame/saves/DatabaseManager.h"

#include "engine/Core.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "frame/saves/DatabaseConfig.h"
#include "frame/startup/Installer.h"

#include <new>

namespace game {
namespace {

constexpr char kGameVersion[] = "1.0.0";

DataFolder& Folder()
{
    return GetSystem<DataFolder>();
}

std::string FileName(const std::string& key)
{
    return key + DatabaseManager::Extension;
}

/// Far more than any player's save holds, which is a few KiB: a larger file is set aside without being read.
constexpr std::uintmax_t kMaxTextBytes = 4 << 20;

} // namespace

class DatabaseManagerInstaller : public ConfiguredInstaller<DatabaseManager, DatabaseConfig, "_databaseConfig"> {
public:
    // The converters come with the config and not from the container, so they are injected here.
    void Construct(Container& resolver)
    {
        for (const auto& converter : Ref(_config)->DatabaseConverters())
            resolver.Inject(converter);
    }

    void Install(ContainerBuilder& builder) override
    {
        builder.Register<DatabaseManager>().WithParameter(ParameterName(), _config);
    }
};

REGISTER_TYPES(DatabaseManager, DatabaseManagerInstaller);

void DatabaseManager::Construct(std::shared_ptr<DatabaseConfig> databaseConfig)
{
    _databaseConfig = std::move(databaseConfig);
    // Texts still waiting for their delay are handed over when the folder announces suspension.
    Folder().OnSuspending.Subscribe(this, &DatabaseManager::ProvideAllQueued);
}

void DatabaseManager::Initialize()
{
    ProvideImmediatly(_databaseConfig->VersionKey(), kGameVersion);
}

bool DatabaseManager::Contain(const std::string& key)
{
    // The queue is asked first because a new text makes even a key that was set aside present
    // again.
    if (_provideQueue.contains(key))
        return true;
    if (_unreadable.contains(key))
        return false;
    try {
        return Folder().Exists(FileName(key));
    } catch (const std::bad_alloc&) {
        throw; // Memory that ran out says nothing of the text, which stays where it is.
    } catch (const std::exception& error) {
        SetAside(key, error.what());
        return false;
    }
}

std::string DatabaseManager::Receive(const std::string& key)
{
    if (!Contain(key)) {
        Log::Error("Provided key is not exist in database");
        return {};
    }
    return ReadGuarded(key).value_or("");
}

std::optional<std::string> DatabaseManager::LoadText(const std::string& key,
                                                     const std::function<void(const std::string&)>& check)
{
    std::optional<std::string> text;
    ReadOrSetAside(key, [&](const std::string& read) {
        if (check)
            check(read);
        // Reached only when the check raised no error, so a rejected text is never returned.
        text = read;
    });
    return text;
}

void DatabaseManager::ProvideImmediatly(const std::string& key, std::string text)
{
    // Going through the queue replaces an older text waiting under the same key, which could
    // otherwise be written later over this one.
    _provideQueue[key] = std::move(text);
    ProvideAllQueued();
}

void DatabaseManager::ProvideByQueue(const std::string& key, std::string text)
{
    if (key.empty()) {
        Log::Error("Received key is null or empty");
        return;
    }
    _provideQueue[key] = std::move(text);
    if (Folder().IsGathering())
        ProvideAllQueued();
    else if (_queueCycle.IsDone())
        _queueCycle = ProvideAfterDelay();
}

std::shared_ptr<const void> DatabaseManager::HoldWrites() const
{
    return Folder().HoldWrites();
}

void DatabaseManager::StopSaving()
{
    // Cleared first, so that from here on ProvideAllQueued drops texts instead of writing them.
    _isSaving = false;
    _queueCycle.Stop();
    _provideQueue.clear();
    Folder().FinishWrites();
}

bool DatabaseManager::HoldsNoValue(std::string_view text)
{
    // Skips leading white space: an empty text and "\n null" hold no value, while "{}" does.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start == std::string_view::npos || text.substr(start).starts_with("null");
}

void DatabaseManager::ReadOrSetAside(const std::string& key, const std::function<void(const std::string&)>& read)
{
    if (!Contain(key))
        return;
    // ReadGuarded deals with errors from reading and converting; the block below deals with those
    // from the caller's parsing and checks.
    const std::optional<std::string> text = ReadGuarded(key);
    if (!text)
        return;
    try {
        read(*text);
    } catch (const std::bad_alloc&) {
        throw; // Memory that ran out says nothing of the text, which stays where it is.
    } catch (const std::exception& error) {
        SetAside(key, error.what());
    }
}

std::optional<std::string> DatabaseManager::ReadGuarded(const std::string& key)
{
    try {
        // A queued text is newer than the file. It goes through the converters too, in their
        // configured order, so they also meet texts in the present format.
        const std::string* queued = _provideQueue.TryGet(key);
        std::string text = queued ? *queued : Folder().Read(FileName(key), kMaxTextBytes);
        for (const auto& converter : _databaseConfig->DatabaseConverters())
            text = Ref(converter)->Convert(std::move(text));
        return text;
    } catch (const std::bad_alloc&) {
        throw; // Memory that ran out says nothing of the text, which stays where it is.
    } catch (const std::exception& error) {
        SetAside(key, error.what());
        return std::nullopt;
    }
}

void DatabaseManager::SetAside(const std::string& key, std::string_view why)
{
    // Only the first failure of a key is logged and moves the file. The key stays marked even if
    // the renaming fails.
    if (!_unreadable.insert(key).second)
        return;
    try {
        const std::string keptAs = FreeUnreadableName(key);
        Folder().Rename(FileName(key), keptAs);
        Log::Error("The save \"{}\" cannot be read and is kept as \"{}\": {}", key, keptAs, why);
    } catch (const std::exception& error) {
        Log::Error("The save \"{}\" cannot be read, and stays as it is ({}): {}", key, error.what(), why);
    }
}

std::string DatabaseManager::FreeUnreadableName(const std::string& key)
{
    // The qualifier is needed, as the member hides the engine's function of the same name.
    return engine::FreeUnreadableName(Application::Current().Settings().dataFolder, key);
}

Async<> DatabaseManager::ProvideAfterDelay()
{
    co_await Delay(static_cast<float>(_databaseConfig->ProvidingDelay().TotalSeconds()));
    // ProvideAllQueued stops _queueCycle, which would be this very coroutine if the handle were
    // not cleared first.
    _queueCycle = {}; // it ends here by itself
    ProvideAllQueued();
}

void DatabaseManager::ProvideAllQueued()
{
    _queueCycle.Stop();
    // The queue is emptied before the loop, so a text queued meanwhile lands in a fresh one.
    for (auto& [key, text] : std::exchange(_provideQueue, {})) {
        // The new text replaces the unreadable one, so the key may be read again.
        _unreadable.erase(key);
        if (_isSaving)
            Folder().Write(FileName(key), std::move(text));
    }
}

} // namespace game
