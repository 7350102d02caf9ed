#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

/// Hangs the rigid body of its object on another, like a limb on a trunk: it may swing within a cone and twist
/// about its axis. The pose in which it wakes is the middle of the cone. With no other body it hangs in the air.
class SwingTwistJoint : public Component {
public:
    static void Describe(TypeBuilder<SwingTwistJoint>& type);

private:
    friend class SimulatedJoint;

    void Awake() override;

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _axis = kRight; // twists about this
    Vector3 _swingAxis = kUp;
    float _lowTwistLimit = -20.0f; // all four in degrees
    float _highTwistLimit = 20.0f;
    float _swing1Limit = 40.0f; // about the swing axis
    float _swing2Limit = 40.0f; // about the third axis

    // The socket, as the connected body sees it.
    Vector3 _socketPosition;
    Quaternion _socketRotation;
};

} // namespace engine
