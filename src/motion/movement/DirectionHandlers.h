#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace engine {
class NavigationAgent;
}

namespace game {

class AnimationsController;
class InputAxisAttribute;
class MoveDirectionAttribute;
class MovementSpeedAttribute;
class RotationOffsetAttribute;
class RotationSpeedAttribute;

/// Sends a unit the way that the joystick points.
class InputAxisAttributeHandler : public AttributeHandler {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleInputChanges(Vector3 axis);

    Ref<MoveDirectionAttribute> _moveDirectionAttribute;
    Ref<InputAxisAttribute> _inptAxisAttribute;
};

/// Base of the handlers that walk an agent by the unit's move direction, whose length is the throttle.
class DirectionMover : public AttributeHandler {
public:
    static void Describe(TypeBuilder<DirectionMover>& type);

protected:
    void OnEnable() override;
    /// Lets the velocity factor die away.
    void Coast();

    Ref<NavigationAgent> _navigationAgent;
    Curve _smoothingCurve; // from the throttle to the velocity factor
    Ref<MoveDirectionAttribute> _moveDirectionAttribute;
    Ref<MovementSpeedAttribute> _movementSpeedAttribute;
    float _moveVelocity = 0.0f;
};

/// Walks straight along the direction, whichever way the unit faces.
/// The maximum of the unit's speed is its top speed; the value becomes its present speed.
class NavigationMoveDirectionHandler : public DirectionMover {
public:
    void Deactivate() override;

private:
    void LateUpdate() override;
};

/// Turns toward the direction and walks where the unit faces, so that it takes corners in a curve.
class MoveDirectionAttributeHandler : public DirectionMover {
public:
    static void Describe(TypeBuilder<MoveDirectionAttributeHandler>& type);

    void Deactivate() override;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Steer(Vector3 direction);

    Ref<AnimationsController> _animationsController;
    std::string _moveVelocityKey;
    Ref<RotationSpeedAttribute> _rotationSpeedAttribute;
    Ref<RotationOffsetAttribute> _rotationOffsetAttribute;
};

} // namespace game
