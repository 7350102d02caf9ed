#pragma once

#include "attributes/bag/SceneObjectInstance.h"
#include "engine/Core.h"

namespace engine {
class Camera;
class RenderTexture;
} // namespace engine

namespace game {

/// A small stage that films whatever is put at its spawn point into a texture, for a screen to show.
class ObjectPreviewContainer : public SceneObjectInstance {
public:
    static void Describe(TypeBuilder<ObjectPreviewContainer>& type);

    /// Null once the container is released.
    const std::shared_ptr<RenderTexture>& GetRenderTexture() const { return _renderTexture; }
    Ref<Camera> GetCamera() const { return _camera; }
    Ref<Transform> SpawnPoint() const { return _spawnPoint; }

    void Release() override;

private:
    void OnEnable() override;
    void OnDisable() override { Release(); }

    Ref<Camera> _camera;
    Ref<Transform> _spawnPoint;
    Vector2Int _textureScales{512, 512};
    std::shared_ptr<RenderTexture> _renderTexture;
};

} // namespace game
