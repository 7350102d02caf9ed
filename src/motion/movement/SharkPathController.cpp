/*
 * Registers the path and settles its points once, in Awake, so children that are added or
 * reordered later do not change the list.
 */
#include "motion/movement/SharkPathController.h"

#include "frame/data/DataProvider.h"

namespace game {

class SharkPathControllerProvider : public DataProvider<SharkPathController> {};

REGISTER_TYPES(SharkPathController, SharkPathControllerProvider);

void SharkPathController::Describe(TypeBuilder<SharkPathController>& type)
{
    type.Field("_points", &SharkPathController::_points);
}

void SharkPathController::Awake()
{
    if (_points.empty())
        _points = GetTransform()->Children();
}

} // namespace game
