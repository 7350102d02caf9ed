/*
 * Switches two lists of objects in opposite ways, depending on whether the record is null.
 */
#include "interface/views/ActivityView.h"

namespace game {

REGISTER_TYPES(ActivityView);

void ActivityView::Describe(TypeBuilder<ActivityView>& type)
{
    type.Field("_objectsToActivate", &ActivityView::_objectsToActivate)
        .Field("_objectsToDeactivate", &ActivityView::_objectsToDeactivate);
}

void ActivityView::Initialize(Ref<IData> data)
{
    for (const Ref<GameObject>& object : _objectsToActivate)
        object->SetActive(data != nullptr);
    // Runs second, so an object that is in both lists ends up active only without a record.
    for (const Ref<GameObject>& object : _objectsToDeactivate)
        object->SetActive(data == nullptr);
}

} // namespace game
