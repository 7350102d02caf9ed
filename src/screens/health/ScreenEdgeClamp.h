#pragma once

#include "engine/Core.h"
#include "engine/math/Geometry.h"

#include <optional>

namespace game {

/// Keeps a label that stands over a unit on the screen: near the top it slides down from under the HUD's top band,
/// and near a side it slides inwards. It never slides past the unit itself, so that it leaves the screen only with
/// the unit.
class ScreenEdgeClamp : public Component {
public:
    static void Describe(TypeBuilder<ScreenEdgeClamp>& type);

private:
    void Awake() override { _restPosition = GetTransform()->LocalPosition(); }
    void LateUpdate() override;
    /// Where the parts of the label reach around its pivot, in world units along its own axes. `unit` is its parent.
    Rect Area(const Transform& unit);

    float _topBand = 0;    // reference pixels, as the HUD is laid out
    float _sideMargin = 0; // reference pixels
    Vector3 _restPosition;
    std::optional<Rect> _localArea;
    bool _isMoved = false;
};

} // namespace game
