#pragma once

#include "engine/Core.h"
#include "engine/assets/Asset.h"

namespace game {

/// The weight and the freedom of one limb. The limits are degrees.
struct JointParams {
    static void Describe(TypeBuilder<JointParams>& type);

    float mass = 0;
    float drag = 0;
    Vector3 axis;
    Vector3 swingAxis;
    float lowTwistLimit = 0;
    float highTwistLimit = 0;
    float swing1Limit = 0;
    float swing2Limit = 0;
};

/// A record of how a ragdoll's joints are tuned.
class RagdollPreset : public Asset {
public:
    static void Describe(TypeBuilder<RagdollPreset>& type);

    std::vector<JointParams> jointParams;
};

} // namespace game
