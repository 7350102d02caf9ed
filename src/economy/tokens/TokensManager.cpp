/*
 * Keeps token counts by id in memory, loads them once at start and queues a save after each
 * change. Construct has to run before Initialize, since loading needs the config's key and the
 * database. Ids that the config does not list are turned away before anything changes, so they
 * cause neither a save nor an event.
 */
#include "economy/tokens/TokensManager.h"

#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"
#include "frame/utilities/SavedNumbers.h"

namespace game {
namespace {

constexpr SaveProfile kTokensProfile = SaveProfile::Auto;

} // namespace

class TokensManagerInstaller : public ConfiguredInstaller<TokensManager, TokensConfig, "_tokensConfig"> {};

REGISTER_TYPES(TokensManager, TokensManagerInstaller);

void TokensManager::Construct(std::shared_ptr<TokensConfig> tokensConfig, DatabaseManager& databaseManager)
{
    _tokensConfig = std::move(tokensConfig);
    _databaseManager = &databaseManager;
}

void TokensManager::Initialize()
{
    const std::string& key = _tokensConfig->TokensDatabaseKey();
    const auto saved = _databaseManager->Load<Registry>(key, kTokensProfile);
    _tokensRegistry = saved.value_or(_tokensConfig->DefaultTokensRegister());
    // The defaults of a first run are saved at once, so later runs load them as played counts
    // instead of asking the config again.
    if (!saved) {
        Save();
        return;
    }
    // A register of a negative amount can leave a count at nothing or below, which stays as it was played.
    for (auto& [id, count] : _tokensRegistry)
        count =
            KeepSavedWithin(count, -kMostCountedInPlay, kMostCountedInPlay, key, fmt::format("the token \"{}\"", id));
    if (_tokensRegistry != *saved)
        Save();
}

void TokensManager::RegisterToken(const std::string& id, int amount)
{
    if (!_tokensConfig->ContainToken(id))
        return;
    _tokensRegistry[id] += amount;
    Save();
    OnTokenRegistered.Raise(id, amount);
}

void TokensManager::UnregisterToken(const std::string& id, int amount)
{
    int* count = _tokensRegistry.TryGet(id);
    if (!count || !_tokensConfig->ContainToken(id))
        return;
    *count -= amount;
    // Taking 5 from a count of 3 gives -2, so the entry is erased. Listeners still hear 5, the
    // amount asked for.
    if (*count <= 0)
        _tokensRegistry.erase(id);
    Save();
    OnTokenUnregistered.Raise(id, amount);
}

void TokensManager::Save()
{
    _databaseManager->SaveByQueue(_tokensConfig->TokensDatabaseKey(), _tokensRegistry, kTokensProfile);
}

} // namespace game
