/*
 * Registers the type and ties its alpha and press blocking to named fields.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

REGISTER_TYPES(CanvasGroup);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Field("_alpha", &CanvasGroup::_alpha)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Shorthand("_alpha");
}

} // namespace engine
