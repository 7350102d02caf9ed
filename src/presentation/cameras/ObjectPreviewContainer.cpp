/*
 * Films a spawn point into a render texture that lives only as long as the container is in use.
 * Enabling makes a fresh texture and disabling releases it, so callers should fetch it again after
 * each enabling.
 */
#include "presentation/cameras/ObjectPreviewContainer.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace game {

REGISTER_TYPES(ObjectPreviewContainer);

void ObjectPreviewContainer::Describe(TypeBuilder<ObjectPreviewContainer>& type)
{
    type.Field("_camera", &ObjectPreviewContainer::_camera)
        .Field("_spawnPoint", &ObjectPreviewContainer::_spawnPoint)
        .Field("_textureScales", &ObjectPreviewContainer::_textureScales);
}

void ObjectPreviewContainer::Release()
{
    // The camera lets go of the texture before the container drops its own reference.
    _camera->SetTargetTexture(nullptr);
    _renderTexture = nullptr;
    SceneObjectInstance::Release();
}

void ObjectPreviewContainer::OnEnable()
{
    _renderTexture = Make<RenderTexture>(_textureScales.x, _textureScales.y);
    _camera->SetTargetTexture(_renderTexture);
}

} // namespace game
