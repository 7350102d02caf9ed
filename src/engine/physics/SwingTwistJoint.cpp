/*
 * Names the joint's settings for the type registry and, on waking, records where its socket sits
 * relative to the connected body.
 */
#include "engine/physics/SwingTwistJoint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_TYPES(SwingTwistJoint);

void SwingTwistJoint::Describe(TypeBuilder<SwingTwistJoint>& type)
{
    type.Field("_connectedBody", &SwingTwistJoint::_connectedBody)
        .Field("_anchor", &SwingTwistJoint::_anchor)
        .Field("_axis", &SwingTwistJoint::_axis)
        .Field("_swingAxis", &SwingTwistJoint::_swingAxis)
        .Field("_lowTwistLimit", &SwingTwistJoint::_lowTwistLimit)
        .Field("_highTwistLimit", &SwingTwistJoint::_highTwistLimit)
        .Field("_swing1Limit", &SwingTwistJoint::_swing1Limit)
        .Field("_swing2Limit", &SwingTwistJoint::_swing2Limit);
}

void SwingTwistJoint::Awake()
{
    _socketPosition = GetTransform()->TransformPoint(_anchor);
    _socketRotation = GetTransform()->Rotation();
    // The world pose moves into the holder's space, so that the socket follows that body: a holder
    // turned 90 degrees and this object 120 about the same axis store 30. Without a holder the
    // world pose stays.
    if (_connectedBody) {
        const Transform& holder = *_connectedBody->GetTransform();
        _socketPosition = holder.InverseTransformPoint(_socketPosition);
        _socketRotation = Inverse(holder.Rotation()) * _socketRotation;
    }
}

} // namespace engine
