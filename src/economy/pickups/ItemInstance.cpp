/*
 * Returns a drop and its visual to their pools, either on request, when the drop is disabled, or
 * when its timer runs out.
 */
#include "economy/pickups/ItemInstance.h"

#include "attributes/values/ReferenceAttributes.h"
#include "engine/Core.h"

namespace game {

REGISTER_TYPES(ItemInstance);

void ItemInstance::Describe(TypeBuilder<ItemInstance>& type)
{
    type.Field("_releaseTime", &ItemInstance::_releaseTime);
}

void ItemInstance::Release()
{
    if (const Ref<SceneObjectInstance> visual = GetValueOr<VariablesTag, SceneObjectInstanceAttribute>()) {
        // Cleared before the visual is released: OnDisable calls Release too, and a repeated call
        // must not find the same visual again.
        GetAttribute<VariablesTag, SceneObjectInstanceAttribute>()->SetValue(nullptr);
        visual->GetTransform()->SetParent(nullptr);
        visual->Release();
    }
    AttributableSceneInstance::Release();
}

void ItemInstance::OnEnable()
{
    if (_releaseTime > 0)
        ReleaseLater().Forget();
}

Async<> ItemInstance::ReleaseLater()
{
    co_await Delay(_releaseTime, EnabledToken());
    Release();
}

} // namespace game
