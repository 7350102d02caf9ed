#include "frame/saves/DatabaseManager.h"

#include "engine/Core.h"
#include "engine/storage/DataFolder.h"
#include "frame/saves/DatabaseConfig.h"
#include "frame/startup/Installer.h"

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

/// Never the name of an earlier unreadable text, which may be the one worth rescuing.
std::string FreeUnreadableName(const std::string& key)
{
    std::string name = key + ".unreadable";
    for (int number = 2; Folder().Exists(name); ++number)
        name = fmt::format("{}.unreadable-{}", key, number);
    return name;
}

bool HoldsNoValue(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start == std::string_view::npos || text.substr(start).starts_with("null");
}

} // namespace

class DatabaseManagerInstaller : public ConfiguredInstaller<DatabaseManager, DatabaseConfig, "_databaseConfig"> {
public:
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
    Folder().OnSuspending.Subscribe(this, &DatabaseManager::ProvideAllQueued);
}

void DatabaseManager::Initialize()
{
    ProvideImmediatly(_databaseConfig->VersionKey(), kGameVersion);
}

bool DatabaseManager::Contain(const std::string& key) const
{
    return Folder().Exists(FileName(key));
}

std::string DatabaseManager::Receive(const std::string& key) const
{
    if (!Contain(key)) {
        Log::Error("Provided key is not exist in database");
        return {};
    }
    std::string text = Folder().Read(FileName(key));
    for (const auto& converter : _databaseConfig->DatabaseConverters())
        text = Ref(converter)->Convert(std::move(text));
    return text;
}

void DatabaseManager::ProvideImmediatly(const std::string& key, std::string text)
{
    if (const QueuedWrite* waiting = _provideQueue.TryGet(key))
        waiting->cycle.Stop();
    _provideQueue.erase(key);
    Provide(key, std::move(text));
}

void DatabaseManager::ProvideByQueue(const std::string& key, std::string text)
{
    if (key.empty())
        Log::Error("Received key is null or empty");
    else if (QueuedWrite* waiting = _provideQueue.TryGet(key))
        waiting->text = std::move(text);
    else
        _provideQueue[key] = {std::move(text), ProvideAfterDelay(key)};
}

void DatabaseManager::StopSaving()
{
    _isSaving = false;
    Folder().FinishWrites();
}

void DatabaseManager::ReadOrSetAside(const std::string& key, const std::function<void(const std::string&)>& read)
{
    if (!Contain(key))
        return;
    try {
        const std::string text = Receive(key);
        if (HoldsNoValue(text))
            throw Error("it holds no value");
        read(text);
    } catch (const std::exception& error) {
        const std::string keptAs = FreeUnreadableName(key);
        Log::Error("The save \"{}\" cannot be read and is kept as \"{}\": {}", key, keptAs, error.what());
        RunGuarded([&] { Folder().Rename(FileName(key), keptAs); });
    }
}

Async<> DatabaseManager::ProvideAfterDelay(std::string key)
{
    co_await Delay(static_cast<float>(_databaseConfig->ProvidingDelay().TotalSeconds()));
    std::string text = std::move(_provideQueue.at(key).text);
    _provideQueue.erase(key);
    Provide(key, std::move(text));
}

void DatabaseManager::ProvideAllQueued()
{
    for (auto& [key, waiting] : std::exchange(_provideQueue, {})) {
        waiting.cycle.Stop();
        Provide(key, std::move(waiting.text));
    }
}

void DatabaseManager::Provide(const std::string& key, std::string text) const
{
    if (_isSaving)
        Folder().Write(FileName(key), std::move(text));
}

} // namespace game
