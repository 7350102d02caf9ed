#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

/// A kind of counted marker, such as "this quest is done". It has nothing to do with the currency of that name.
class Token : public Asset {
public:
    static void Describe(TypeBuilder<Token>& type);

    const std::string& Id() const { return _id; }
    bool operator==(const Token& other) const { return _id == other._id; }

private:
    std::string _id;
};

/// The tokens that exist, where their counts are saved, and those of a first run.
class TokensConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<TokensConfig>& type);

    const std::string& TokensDatabaseKey() const { return _tokensDatabaseKey; }
    const OrderedMap<std::string, int>& DefaultTokensRegister() const { return _defaultTokensRegister; }
    const std::vector<std::shared_ptr<Token>>& Tokens() const { return _tokens; }

    Ref<Token> GetToken(std::string_view id) const;
    bool ContainToken(std::string_view id) const { return GetToken(id) != nullptr; }

private:
    std::string _tokensDatabaseKey;
    OrderedMap<std::string, int> _defaultTokensRegister;
    std::vector<std::shared_ptr<Token>> _tokens;
};

} // namespace game
