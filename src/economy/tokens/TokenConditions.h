/*
 * Declares goals that hold an int count of one token against a target. TokenCondition keeps the
 * token id and the manager, ends the listening and copies progress, while its subclasses decide
 * how events become the current value. The quest goal stands beside them with an id of its own.
 * Construct must come before Initialize, which uses the manager at once.
 */
#pragma once

#include "attributes/conditions/ValueCondition.h"

namespace game {

class TokensManager;

/// A goal that counts one token.
class TokenCondition : public BiggerOrEqualCondition<int> {
public:
    static void Describe(TypeBuilder<TokenCondition>& type);
    void Construct(TokensManager& tokensManager) { _tokensManager = &tokensManager; }

protected:
    void Satisfy() override;

    // T is the concrete subclass, so that the copy has the same type as its source.
    template <class T>
    std::shared_ptr<Condition> CopyProgress() const
    {
        const std::shared_ptr<T> copy = CopyFlags<T>();
        copy->_tokenId = _tokenId;
        copy->_satisfyingValue = _satisfyingValue;
        // Set last, so that the setter meets the token and the target already in place.
        copy->SetCurrentValue(_currentValue);
        return copy;
    }

    std::string _tokenId;
    // Not owned, and null until Construct. CopyProgress does not set it.
    TokensManager* _tokensManager = nullptr;
};

/// Counts the tokens held now.
class ContainTokenCondition : public TokenCondition {
public:
    void Initialize() override;
    std::shared_ptr<Condition> CopyInstance() const override { return CopyProgress<ContainTokenCondition>(); }

protected:
    virtual void OnTokensCountChanged(const std::string& tokenId, int count);
};

/// Counts the tokens obtained from now on.
class ObtainTokenCondition : public TokenCondition {
public:
    void Initialize() override;
    std::shared_ptr<Condition> CopyInstance() const override { return CopyProgress<ObtainTokenCondition>(); }

protected:
    virtual void OnTokenRegistered(const std::string& tokenId, int amount);
};

/// Holds once the token that a quest pays is obtained.
class QuestCompletedCondition : public BiggerOrEqualCondition<int> {
public:
    static void Describe(TypeBuilder<QuestCompletedCondition>& type);
    void Construct(TokensManager& tokensManager) { _tokensManager = &tokensManager; }

    // A single registered token of the quest is enough.
    QuestCompletedCondition() { _satisfyingValue = 1; }

    void Initialize() override;
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void Satisfy() override;
    void OnTokenRegistered(const std::string& tokenId, int amount);

    std::string _questTokenId;
    TokensManager* _tokensManager = nullptr;
};

} // namespace game
