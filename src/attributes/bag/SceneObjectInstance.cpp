#include "attributes/bag/SceneObjectInstance.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace game {

REGISTER_TYPES(SceneObjectInstance);

Ref<GameObject> SceneObjectInstance::AssetObject() const
{
    return GetGameObject();
}

} // namespace game
