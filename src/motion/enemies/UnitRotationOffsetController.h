#pragma once

#include "engine/Core.h"

namespace game {

class Unit;

/// Tilts an enemy's figure by the way it travels, so that the camera sees its face, and leans into coming turns.
class UnitRotationOffsetController : public Component {
public:
    static constexpr float CheckpointMatchTolerance = 0.5f;

    static void Describe(TypeBuilder<UnitRotationOffsetController>& type);

    /// Pitch and roll, in degrees.
    Vector2 ComputeOffset(Vector3 direction) const;

private:
    void LateUpdate() override { Rotate(); }
    void Rotate();
    Vector2 AnticipateTurn(Vector2 tilt) const;

    Ref<Transform> _transform;
    Ref<Unit> _unit;
    float _leftOffset = 0.0f; // degrees, for travel toward that side of the screen
    float _rightOffset = 0.0f;
    float _topOffset = 0.0f;
    float _bottomOffset = 0.0f;
    float _turnAnticipationDistance = 2.0f;
};

} // namespace game
