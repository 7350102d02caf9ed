#include "economy/tokens/TokensManager.h"

#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"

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
    const auto saved = _databaseManager->Load<Registry>(_tokensConfig->TokensDatabaseKey(), kTokensProfile);
    _tokensRegistry = saved.value_or(_tokensConfig->DefaultTokensRegister());
    if (!saved)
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
