/*
 * Switches the listed objects off on enabling and on again on disabling; `isShown` speaks of these
 * objects, not of the pop-up.
 */
#include "interface/effects/ConcealWhileShown.h"

namespace game {

REGISTER_TYPES(ConcealWhileShown);

void ConcealWhileShown::Describe(TypeBuilder<ConcealWhileShown>& type)
{
    type.Field("_concealed", &ConcealWhileShown::_concealed);
}

void ConcealWhileShown::Show(bool isShown)
{
    for (const Ref<GameObject>& object : _concealed) {
        if (object)
            object->SetActive(isShown);
    }
}

} // namespace game
