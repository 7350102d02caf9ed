/*
 * Describes the fields of the price classes and turns prices into text. The field names are
 * strings apart from the members, so renaming a member does not rename its field.
 */
#include "economy/purchases/Prices.h"

#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Purchases", ItemPrice, FormulaItemPrice, ComplexPrice, VoidPrice);

void ItemPrice::Describe(TypeBuilder<ItemPrice>& type)
{
    type.Saved("_itemId", &ItemPrice::_itemId).Saved("_amount", &ItemPrice::_amount);
}

std::string ItemPrice::ToString() const
{
    return fmt::format("{} {}", _amount, _itemId);
}

void FormulaItemPrice::Describe(TypeBuilder<FormulaItemPrice>& type)
{
    // Only the item id is described as saved; the formula is a plain field.
    type.Saved("_itemId", &FormulaItemPrice::_itemId).Field("_valueFormula", &FormulaItemPrice::_valueFormula);
}

int FormulaItemPrice::Amount() const
{
    // Evaluated anew on each call, so the price can change between two calls. The fraction is
    // dropped: a formula value of 7.9 costs 7.
    return TruncateToInt(_valueFormula.Value());
}

std::string FormulaItemPrice::ToString() const
{
    // Borrows the format of ItemPrice, amount first, as in "7 coin".
    return ItemPrice(_itemId, Amount()).ToString();
}

void ComplexPrice::Describe(TypeBuilder<ComplexPrice>& type)
{
    type.Saved("_prices", &ComplexPrice::_prices).Shorthand("_prices");
}

std::string ComplexPrice::ToString() const
{
    std::string text;
    for (const Ref<IPrice> price : _prices)
        text += price->ToString();
    return text;
}

} // namespace game
