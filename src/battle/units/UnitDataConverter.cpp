/*
 * Turns a bag of attributes into unit data by choosing an id from it and looking that up.
 */
#include "battle/units/UnitDataConverter.h"

#include "attributes/bag/AttributableIds.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(UnitDataConverter);

Ref<IData> UnitDataConverter::Convert(Ref<IData> source)
{
    const Ref<IAttributable> bag = Cast<IAttributable>(source);
    if (!bag)
        return nullptr;
    Ref<UnitAttribute> unit;
    // Statics win over parameters, and the bag's own id serves when neither names a unit.
    const bool namesUnit = bag->TryGetAttribute<StaticsTag>(unit) || bag->TryGetAttribute<ParametersTag>(unit);
    return _unitsManager->GetUnitData(namesUnit ? unit->Value() : IdOf(*bag));
}

} // namespace game
