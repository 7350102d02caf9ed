/*
 * Builds a stack as an attribute bag with a static id and a dynamic amount, which the accessors
 * look up again at each call.
 */
#include "economy/items/Item.h"

#include "attributes/bag/AttributableIds.h"
#include "economy/items/ItemAttributes.h"
#include "engine/reflect/TypeBuilder.h"

#include <limits>

namespace game {
namespace {

std::shared_ptr<AmountAttribute> UnboundedAmount(int amount)
{
    // The limits span the whole int range, so negative amounts are kept as they are.
    return Make<AmountAttribute>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

} // namespace

REGISTER_SAVED_TYPES("Implementations.Items", Item);

Item::Item(std::string id, int amount)
{
    AddAttribute<StaticsTag, IdAttribute>(std::move(id));
    AddAttribute(DynamicsTag(), UnboundedAmount(amount));
}

Item::Item(Ref<IData> data, int amount)
{
    const Ref<IAttributable> bag = Cast<IAttributable>(data);
    // Null data, data that is not a bag and a bag without an id all give null here. Otherwise the
    // stack gets its own copy, apart from the source's attribute.
    if (const Ref<IdAttribute> id = bag ? bag->GetAttribute<StaticsTag, IdAttribute>() : nullptr)
        AddAttribute(StaticsTag(), id->CopyInstance());
    AddAttribute(DynamicsTag(), UnboundedAmount(amount));
}

const std::string& Item::Id() const
{
    return IdOf(*this);
}

int Item::Amount() const
{
    return GetValueOr<DynamicsTag, AmountAttribute>();
}

Ref<AmountAttribute> Item::GetAmountAttribute() const
{
    return GetAttribute<DynamicsTag, AmountAttribute>();
}

} // namespace game
