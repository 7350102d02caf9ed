#pragma once

#include "engine/render/EffectRenderer.h"

namespace engine {

/// Shows a sprite in the world, in its transform's xy plane or turned to the camera.
class SpriteRenderer : public EffectRenderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    Bounds GetBounds() const override;

private:
    void Paint(QuadPainter& painter, Quaternion view) const override;
    Vector2 WorldSize() const;

    Vector2 _size{1, 1};
    bool _faceCamera = false;
};

} // namespace engine
