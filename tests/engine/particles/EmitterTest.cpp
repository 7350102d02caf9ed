/*
 * Draws launches from an emitter whose axis has changed and from a fresh one with the same axis,
 * and expects the same bytes from both.
 */
#include "engine/particles/Emitter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

Emitter Make(Emitter::Shape shape, Vector3 axis)
{
    Emitter emitter;
    emitter.shape = shape;
    emitter.radius = {0.5f, 2};
    emitter.axis = axis;
    return emitter;
}

TEST(Emitter, AnAxisChangedBetweenDrawsAimsAsAFreshEmitterWould)
{
    for (const Emitter::Shape shape : {Emitter::Shape::Circle, Emitter::Shape::Cone}) {
        SCOPED_TRACE(static_cast<int>(shape));
        Emitter reused = Make(shape, kUp);
        RandomStream before(7);
        reused.Draw(before);
        // Down the other way, then as straight up, told apart only by the sign of a zero.
        for (const Vector3 axis : {Vector3(1, -2, 0.5f), Vector3(-0.0f, 1, 0), kUp}) {
            // Comparing axes by value would miss the step from -0 to 0, since the two are equal.
            // Anything kept from the earlier axis would then show in the launch, where memcmp sees
            // even the sign of a zero.
            reused.axis = axis;
            const Emitter fresh = Make(shape, axis);
            RandomStream reusedDice(11);
            RandomStream freshDice(11);
            const Emitter::Launch made = reused.Draw(reusedDice);
            const Emitter::Launch expected = fresh.Draw(freshDice);
            EXPECT_EQ(std::memcmp(&made, &expected, sizeof made), 0) << axis.x << " " << axis.y << " " << axis.z;
        }
    }
}

} // namespace
} // namespace engine
