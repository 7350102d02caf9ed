/*
 * Registers the tuning data of a ragdoll by field name and computes nothing from it.
 */
#include "presentation/ragdolls/RagdollPreset.h"

namespace game {

REGISTER_TYPES(RagdollPreset);

void JointParams::Describe(TypeBuilder<JointParams>& type)
{
    // Each name is given as text, so renaming a member leaves the registered name as it was.
    type.Field("mass", &JointParams::mass)
        .Field("drag", &JointParams::drag)
        .Field("axis", &JointParams::axis)
        .Field("swingAxis", &JointParams::swingAxis)
        .Field("lowTwistLimit", &JointParams::lowTwistLimit)
        .Field("highTwistLimit", &JointParams::highTwistLimit)
        .Field("swing1Limit", &JointParams::swing1Limit)
        .Field("swing2Limit", &JointParams::swing2Limit);
}

void RagdollPreset::Describe(TypeBuilder<RagdollPreset>& type)
{
    type.Field("jointParams", &RagdollPreset::jointParams);
}

} // namespace game
