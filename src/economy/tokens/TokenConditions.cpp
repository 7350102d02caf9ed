/*
 * Feeds token goals from the tokens manager's events. Initialize subscribes, a handler picks out
 * the goal's own token and updates the current value, and Satisfy ends the listening. The
 * containing goal reads the held amount afresh each time, while the obtaining and quest goals add
 * up the registered amounts.
 */
#include "economy/tokens/TokenConditions.h"

#include "economy/tokens/TokensManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Conditions", TokenCondition, ContainTokenCondition, ObtainTokenCondition,
                     QuestCompletedCondition);

void TokenCondition::Describe(TypeBuilder<TokenCondition>& type)
{
    type.Base<ValueCondition>().Saved("_tokenId", &TokenCondition::_tokenId);
}

void TokenCondition::Satisfy()
{
    Condition::Satisfy();
    // A repeatable goal keeps its subscriptions, so that it can go on counting.
    if (_isRepeatable)
        return;
    _tokensManager->OnTokenRegistered.UnsubscribeAll(this);
    _tokensManager->OnTokenUnregistered.UnsubscribeAll(this);
}

void ContainTokenCondition::Initialize()
{
    Condition::Initialize();
    _tokensManager->OnTokenRegistered.Subscribe(this, &ContainTokenCondition::OnTokensCountChanged);
    _tokensManager->OnTokenUnregistered.Subscribe(this, &ContainTokenCondition::OnTokensCountChanged);
    // Tokens registered before the subscription raise no event here, so the amount is read once.
    // Should it satisfy the goal, Satisfy finds the subscriptions already in place to remove.
    SetCurrentValue(_tokensManager->GetTokenAmount(_tokenId));
}

void ContainTokenCondition::OnTokensCountChanged(const std::string& tokenId, int)
{
    if (tokenId == _tokenId)
        SetCurrentValue(_tokensManager->GetTokenAmount(_tokenId));
}

void ObtainTokenCondition::Initialize()
{
    Condition::Initialize();
    _tokensManager->OnTokenRegistered.Subscribe(this, &ObtainTokenCondition::OnTokenRegistered);
}

void ObtainTokenCondition::OnTokenRegistered(const std::string& tokenId, int amount)
{
    // A value of 3 and a gain of 2 give 5. Unregistered tokens are not listened for, so losing
    // some does not lower it.
    if (tokenId == _tokenId)
        SetCurrentValue(_currentValue + amount);
}

void QuestCompletedCondition::Describe(TypeBuilder<QuestCompletedCondition>& type)
{
    type.Base<ValueCondition>().Saved("_questTokenId", &QuestCompletedCondition::_questTokenId);
    type.Shorthand("_questTokenId");
}

void QuestCompletedCondition::Initialize()
{
    Condition::Initialize();
    _tokensManager->OnTokenRegistered.Subscribe(this, &QuestCompletedCondition::OnTokenRegistered);
}

std::shared_ptr<Condition> QuestCompletedCondition::CopyInstance() const
{
    const auto copy = CopyFlags<QuestCompletedCondition>();
    // The target of 1 comes from the constructor, so only the token is set here.
    copy->_questTokenId = _questTokenId;
    return copy;
}

void QuestCompletedCondition::Satisfy()
{
    Condition::Satisfy();
    _tokensManager->OnTokenRegistered.UnsubscribeAll(this);
}

void QuestCompletedCondition::OnTokenRegistered(const std::string& tokenId, int amount)
{
    if (tokenId == _questTokenId)
        SetCurrentValue(_currentValue + amount);
}

} // namespace game
