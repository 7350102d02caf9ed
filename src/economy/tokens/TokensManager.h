/*
 * Offers token counts to the rest of the game, by id or by token; the token overloads pass its id
 * on, so both ways share one register. Changes are announced through the two events, after the new
 * count is in place.
 */
#pragma once

#include "economy/tokens/TokensConfig.h"
#include "engine/core/Event.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;

/// Counts and saves the player's tokens. Ids that the config does not list are ignored.
class TokensManager : public IInitializable {
public:
    void Construct(std::shared_ptr<TokensConfig> tokensConfig, DatabaseManager& databaseManager);
    void Initialize() override;

    int GetTokenAmount(const std::string& id) const { return _tokensRegistry.GetOr(id); }
    void RegisterToken(const std::string& id, int amount);
    void UnregisterToken(const std::string& id, int amount);

    int GetTokenAmount(const Token& token) const { return GetTokenAmount(token.Id()); }
    void RegisterToken(const Token& token, int amount) { RegisterToken(token.Id(), amount); }
    void UnregisterToken(const Token& token, int amount) { UnregisterToken(token.Id(), amount); }

    Event<const std::string&, int> OnTokenRegistered;
    // Carries the amount asked for, which can be more than the count that was left.
    Event<const std::string&, int> OnTokenUnregistered;

private:
    using Registry = OrderedMap<std::string, int>;

    void Save();

    std::shared_ptr<TokensConfig> _tokensConfig;
    // Not owned; it is used at every save, so it must live as long as tokens can change.
    DatabaseManager* _databaseManager = nullptr;
    Registry _tokensRegistry;
};

} // namespace game
