#pragma once

#include "engine/render/EffectRenderer.h"

namespace game {

class TrailsController;

/// Shows the trail map on the ground, but only where there is slime: a whole sheet would shade most of the screen.
class TrailsRenderer : public EffectRenderer {
public:
    static void Describe(TypeBuilder<TrailsRenderer>& type);

    Bounds GetBounds() const override;

private:
    void Paint(QuadPainter& painter, Quaternion view) const override;
    bool LiesOnGround() const override { return true; }

    Ref<TrailsController> _trailsController;
};

} // namespace game
