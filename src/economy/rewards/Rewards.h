#pragma once

#include "attributes/formulas/FormulaValue.h"
#include "economy/rewards/IReward.h"
#include "economy/upgrades/UpgradeKey.h"

#include <vector>

namespace game {

/// So many units of an item, for the default inventory.
class ItemReward : public IReward {
public:
    static void Describe(TypeBuilder<ItemReward>& type);

    ItemReward() = default;
    ItemReward(std::string itemId, int amount) : _itemId(std::move(itemId)), _amount(amount) {}

    const std::string& ItemId() const { return _itemId; }
    int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    std::string ToString() const override;

private:
    std::string _itemId;
    int _amount = 0;
};

/// The recipe of an item reward whose amount is a formula. It is not granted itself.
class FormulaItemReward : public IReward {
public:
    static void Describe(TypeBuilder<FormulaItemReward>& type);

    const std::string& ItemId() const { return _itemId; }
    int Amount() const;
    int GetValueWithContext(const FormulaContext& context) const;
    std::string ToString() const override;

private:
    std::string _itemId;
    FormulaValue _valueFormula;
};

using RewardList = std::vector<std::shared_ptr<IReward>>;

/// Several rewards, granted in order.
class ComplexReward : public IReward {
public:
    static void Describe(TypeBuilder<ComplexReward>& type);

    explicit ComplexReward(RewardList rewards = {}) : _rewards(std::move(rewards)) {}

    const RewardList& Rewards() const { return _rewards; }
    std::string ToString() const override;

private:
    RewardList _rewards;
};

/// A case, opened on receipt.
class CaseReward : public IReward {
public:
    static void Describe(TypeBuilder<CaseReward>& type);

    explicit CaseReward(std::string caseId = {}) : _caseId(std::move(caseId)) {}

    const std::string& CaseId() const { return _caseId; }
    std::string ToString() const override { return "Case reward: " + _caseId; }

private:
    std::string _caseId;
};

/// A card that a won level unlocks. The battle's win step grants it, not a handler.
class GachaReward : public IReward {
public:
    static void Describe(TypeBuilder<GachaReward>& type);

    explicit GachaReward(std::string gachaId = {}) : _gachaId(std::move(gachaId)) {}

    const std::string& GachaId() const { return _gachaId; }
    std::string ToString() const override { return "Gacha reward: " + _gachaId; }

private:
    std::string _gachaId;
};

/// One of a token.
class TokenReward : public IReward {
public:
    static void Describe(TypeBuilder<TokenReward>& type);

    explicit TokenReward(std::string tokenId = {}) : _tokenId(std::move(tokenId)) {}

    const std::string& TokenId() const { return _tokenId; }
    const std::string& GetText() const { return _tokenId; }
    std::string ToString() const override { return "Token reward: " + _tokenId; }

private:
    std::string _tokenId;
};

/// Raises an upgrade to a level for free.
class UpgradeReward : public IReward {
public:
    static void Describe(TypeBuilder<UpgradeReward>& type);

    UpgradeReward() = default;
    UpgradeReward(UpgradeKey upgradeKey, int level) : _upgradeKey(std::move(upgradeKey)), _level(level) {}

    const UpgradeKey& GetUpgradeKey() const { return _upgradeKey; }
    int Level() const { return _level; }
    std::string ToString() const override { return "Upgrade reward: " + _upgradeKey.Value(); }

private:
    UpgradeKey _upgradeKey;
    int _level = 0;
};

} // namespace game
