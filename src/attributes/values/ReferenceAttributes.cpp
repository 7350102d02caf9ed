/*
 * Registers the reference attributes for saving and gives the sprite attribute its own way of
 * changing. A direct write and a merge take different setters, so they do not notify in the same
 * way.
 */
#include "attributes/values/ReferenceAttributes.h"

#include "attributes/bag/SceneObjectInstance.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Fundamentals", TransformAttribute, MeshFilterAttribute, RendererAttribute,
                     SkinnedMeshRendererAttribute, SceneObjectAttribute, MeshAttribute, MaterialAttribute,
                     SpriteAttribute, UnlockSpriteAttribute, SceneObjectInstanceAttribute, ListedDurationAttribute,
                     ListedSpriteAttribute);

void SpriteAttribute::SetValue(std::shared_ptr<Sprite> sprite)
{
    _value = std::move(sprite);
    OnValueChanged.Raise(_value);
}

void SpriteAttribute::SetInstance(const IAttribute& other)
{
    // The qualified call runs the base setter, not the override above. A merge that brings the
    // same sprite does nothing, whereas a direct `SetValue` raises its event even then.
    if (const auto* source = Cast<SpriteAttribute>(&other); source && source->_value != _value)
        AbstractValueAttribute::SetValue(source->_value);
}

} // namespace game
