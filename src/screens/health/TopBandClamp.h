#pragma once

#include "engine/Core.h"

namespace game {

/// Keeps a label that stands over a unit from rising under the HUD's top band. Near the top of the screen it slides
/// down towards the unit, but never past the unit's foot, so that it leaves the screen only with the unit.
class TopBandClamp : public Component {
public:
    static void Describe(TypeBuilder<TopBandClamp>& type);

private:
    void Awake() override { _restPosition = GetTransform()->LocalPosition(); }
    void LateUpdate() override;
    /// How far the shown parts of the label reach above its pivot, in world units.
    float Reach() const;

    float _topBand = 0; // reference pixels, as the HUD is laid out
    Vector3 _restPosition;
    bool _isDropped = false;
};

} // namespace game
