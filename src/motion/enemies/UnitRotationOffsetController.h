#pragma once

#include "attributes/bag/Tag.h"
#include "engine/Core.h"

#include <optional>

namespace game {

class IAttribute;
class MoveDirectionAttribute;
class MovementPathAttribute;
class MovePositionAttribute;
class RotationSpeedAttribute;
class Unit;

/// Tilts an enemy's figure by the way it travels, so that the camera sees its face, and leans into coming turns.
class UnitRotationOffsetController : public Component {
public:
    static constexpr float CheckpointMatchTolerance = 0.5f;

    static void Describe(TypeBuilder<UnitRotationOffsetController>& type);

    /// Pitch and roll, in degrees.
    Vector2 ComputeOffset(Vector3 direction) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Rotate(); }
    void Rotate();
    Vector2 AnticipateTurn(Vector2 tilt) const;
    /// The turn of a tilt, worked out again only when the tilt changes, as it does not while a unit walks straight.
    Quaternion TiltRotation(Vector2 tilt);

    /// Looks up what every frame reads once, and again whenever the unit gains or loses an attribute under their tags.
    void Bind();
    void HandleAttributesChanged(Tag tag, const IAttribute& attribute);

    Ref<Transform> _transform;
    Ref<Unit> _unit;
    Ref<MoveDirectionAttribute> _moveDirection;
    Ref<MovePositionAttribute> _movePosition;
    Ref<MovementPathAttribute> _movementPath;
    Ref<RotationSpeedAttribute> _rotationSpeed;
    float _leftOffset = 0.0f; // degrees, for travel toward that side of the screen
    float _rightOffset = 0.0f;
    float _topOffset = 0.0f;
    float _bottomOffset = 0.0f;
    float _turnAnticipationDistance = 2.0f;
    std::optional<Vector2> _lastTilt;
    Quaternion _lastTiltRotation;
};

} // namespace game
