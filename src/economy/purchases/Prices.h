#pragma once

#include "attributes/formulas/FormulaValue.h"
#include "economy/purchases/IPrice.h"

#include <vector>

namespace game {

/// So many units of an item of the default inventory.
class ItemPrice : public IPrice {
public:
    static void Describe(TypeBuilder<ItemPrice>& type);

    ItemPrice() = default;
    ItemPrice(std::string itemId, int amount) : _itemId(std::move(itemId)), _amount(amount) {}

    const std::string& ItemId() const { return _itemId; }
    int Amount() const { return _amount; }
    void IncreasePrice(int value) { _amount += std::max(value, 0); }
    void DecreasePrice(int value) { _amount -= value; }
    std::string ToString() const override;

private:
    std::string _itemId;
    int _amount = 0;
};

/// As many units of an item as a formula asks for at the moment.
class FormulaItemPrice : public IPrice {
public:
    static void Describe(TypeBuilder<FormulaItemPrice>& type);

    const std::string& ItemId() const { return _itemId; }
    int Amount() const;
    int GetValue() const { return Amount(); }
    std::string ToString() const override;

private:
    std::string _itemId;
    FormulaValue _valueFormula;
};

/// Several prices side by side, for show: no handler pays it.
class ComplexPrice : public IPrice {
public:
    static void Describe(TypeBuilder<ComplexPrice>& type);

    explicit ComplexPrice(std::vector<std::shared_ptr<IPrice>> prices = {}) : _prices(std::move(prices)) {}

    const std::vector<std::shared_ptr<IPrice>>& Prices() const { return _prices; }
    std::string ToString() const override;

private:
    std::vector<std::shared_ptr<IPrice>> _prices;
};

/// Costs nothing.
class VoidPrice : public IPrice {
public:
    std::string ToString() const override { return "Free"; }
};

} // namespace game
