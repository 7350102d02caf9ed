/*
 * Answers for a card's identity and reach from its attributes alone.
 */
#include "economy/gacha/GachaData.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/values/Characteristics.h"
#include "battle/units/UnitAttributes.h"
#include "combat/effects/EffectAttributes.h"

namespace game {

REGISTER_TYPES(GachaData);

const std::string& GachaData::Id() const
{
    return IdOf(*this);
}

void GachaData::Set()
{
    // Taking the existing attributes where there are any lets a repeated call overwrite them
    // instead of adding second ones.
    GetOrAddAttribute<StaticsTag, IdAttribute>()->SetValue(Name());
    GetOrAddAttribute<StaticsTag, NameAttribute>()->SetValue(Name());
}

bool GachaData::IsGlobalPassiveFor(const IAttributable& unit) const
{
    // Both sides must carry their marker to clash: a global damage card without an attack distance
    // still reaches a fixed-range unit.
    const bool isOutOfReach = ContainAttribute<CharacteristicsTag, AttackDistanceAttribute>() &&
                              unit.ContainAttribute<EffectsTag, StaticAttackDistanceAttribute>();
    return ContainAttribute<StaticsTag, GlobalPassiveAttribute>() && !isOutOfReach;
}

} // namespace game
