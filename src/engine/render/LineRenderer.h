#pragma once

#include "engine/render/EffectRenderer.h"

namespace engine {

/// A ribbon through points in the world, straight or crackling like lightning.
class LineRenderer : public EffectRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    /// Added points start on the last one, so that the line never leaps to the origin.
    void SetPositionCount(int count);
    Vector3 Position(int index) const { return _positions.at(index); }
    /// An index the line does not have is ignored.
    void SetPosition(int index, Vector3 position);

    Bounds GetBounds() const override;

private:
    void Paint(QuadPainter& painter, Quaternion view) const override;

    std::vector<Vector3> _positions;
    float _width = 0.2f;
    float _zigzag = 0; // how far the line strays to either side between its points
};

} // namespace engine
