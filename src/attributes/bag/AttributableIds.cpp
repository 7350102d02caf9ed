/*
 * Looks up a bag's id, with a static fallback so that the returned reference outlives the call.
 */
#include "attributes/bag/AttributableIds.h"

#include "attributes/values/ValueAttributes.h"

namespace game {

const std::string& IdOf(const IAttributable& attributable)
{
    static const std::string kNoId;
    const Ref<IdAttribute> id = attributable.GetAttribute<StaticsTag, IdAttribute>();
    return id ? id->Value() : kNoId;
}

} // namespace game
