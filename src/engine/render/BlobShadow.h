#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// The soft round shadow under a figure. It stays on the floor, and shrinks as the figure jumps or dives.
class BlobShadow : public Renderer {
public:
    static void Describe(TypeBuilder<BlobShadow>& type);

    void SetRadius(float radius) { _radius = radius; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

private:
    float _radius = 0.5f;
};

} // namespace engine
