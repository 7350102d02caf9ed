#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "engine/math/Vector.h"

namespace game {

class MoveDirectionAttribute;
class MovementSpeedAttribute;
class MovePositionAttribute;
class RotationSpeedAttribute;

/// Base of the handlers that walk an enemy over the ground to its move position, which somebody else chooses.
class PointMover : public AttributeHandler {
public:
    static void Describe(TypeBuilder<PointMover>& type);

    void Deactivate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void ListenToMovePosition();
    /// Forgets the point of an earlier life, and waits for a new one.
    void StandAndListen();
    /// A frame's work: publishes the direction, then steps or stops. It makes no second step in a frame in which the
    /// unit set off inside the write of its point.
    void Walk();
    /// One step, which ends on the point, its height included, when that is near enough.
    void Move();

    /// A standing enemy sets off at once.
    virtual void OnMovePositionAttributeChangedHandler();
    virtual float Speed() const;

    Ref<Transform> _transform;
    Ref<MoveDirectionAttribute> _moveDirectionAttribute;
    Ref<MovePositionAttribute> _movePositionAttribute;
    Ref<MovementSpeedAttribute> _movementSpeedAttribute;
    Ref<RotationSpeedAttribute> _rotationSpeedAttribute; // degrees per second

private:
    /// Makes the place where the unit stands now its move position, as that of a unit that nobody has sent anywhere.
    void StandHere();
    void NoteSent() { _isSent = true; }
    Vector3 GroundOffset() const;

    bool _isSent = false; // a point has been written since the unit was enabled
    std::int64_t _stepFrame = -1;
};

/// The plain walker.
class MovePointAttributeHandler : public PointMover {
private:
    void OnEnable() override;
    void LateUpdate() override { Walk(); }
};

} // namespace game
