#pragma once

#include "engine/render/EffectRenderer.h"

namespace engine {

/// A mark on the flat ground under its transform, turned the way the transform heads.
class Decal : public EffectRenderer {
public:
    static void Describe(TypeBuilder<Decal>& type);

    /// From 1, fully there, to 0, gone.
    float FadeFactor() const { return _fadeFactor; }
    void SetFadeFactor(float factor) { _fadeFactor = Clamp01(factor); }

    Bounds GetBounds() const override;

private:
    void Paint(QuadPainter& painter, Quaternion view) const override;
    bool LiesOnGround() const override { return true; }

    Vector2 _size{1, 1};
    float _groundHeight = 0;
    float _fadeFactor = 1;
};

} // namespace engine
