/*
 * Describes the fields of tokens and their config, and looks a token up by its id.
 */
#include "economy/tokens/TokensConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(Token, TokensConfig);

void Token::Describe(TypeBuilder<Token>& type)
{
    type.Field("_id", &Token::_id);
}

void TokensConfig::Describe(TypeBuilder<TokensConfig>& type)
{
    type.Field("_tokensDatabaseKey", &TokensConfig::_tokensDatabaseKey)
        .Field("_defaultTokensRegister", &TokensConfig::_defaultTokensRegister)
        .Field("_tokens", &TokensConfig::_tokens);
}

Ref<Token> TokensConfig::GetToken(std::string_view id) const
{
    // The projection dereferences each entry, so the list must hold no null. Of two tokens with
    // the same id, the first is found.
    const auto found = std::ranges::find(_tokens, id, &Token::Id);
    return found == _tokens.end() ? nullptr : *found;
}

} // namespace game
