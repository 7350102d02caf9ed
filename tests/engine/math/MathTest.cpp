/*
 * Pins down the numeric conventions of the math types with small worked cases: rounding, angles,
 * rotations, planes and boxes, curves, colours, random ranges, and time text. Most tests are
 * tables of inputs and expected results, and the parsers are also given malformed text that they
 * must refuse. Vector results are compared through a shared tolerance matcher, while replayed
 * poses are compared byte by byte.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/DateTime.h"
#include "engine/math/Geometry.h"
#include "engine/math/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "")
{
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance is an absolute distance, so it does not grow with the size of the vectors.
    return Distance(arg, expected) < 1e-3f;
}

TEST(Math, RoundsHalvesToEvenAndSaturates)
{
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. 3e9 lies beyond INT_MAX and is
    // clamped, and NaN becomes 0.
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.51f, 3}, {3e9f, INT_MAX}, {-kInfinity, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, AnglesTakeTheShortWayRound)
{
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // -730 is two full turns past -10, so the short way from 10 is -20.
    EXPECT_FLOAT_EQ(DeltaAngle(10, -730), -20);
    // Half of the 20 degree turn is added to 350, and the result stays 360 instead of wrapping to
    // 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
    // The short way from 350 to 50 is 60 degrees through zero, so a step of 10 ends facing
    // forward.
    EXPECT_THAT(RotateTowards(Euler(0, 350, 0), Euler(0, 50, 0), 10) * kForward, IsNear(kForward));
}

TEST(Math, SmoothDampArrivesWithoutOvershooting)
{
    // At this speed a single 0.02 step would already cover the whole distance of 10, which tempts
    // the damping to overshoot.
    float value = 0, velocity = 500;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 10, velocity, 0.2f, 0.02f);
        ASSERT_LE(value, 10);
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Rotation, EulerAnglesAreLeftHandedAndReadBackPositive)
{
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown));
    // Roll applies first, then pitch, then yaw: right goes to up, then to forward, then back to
    // right. Another order would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));

    // Angles read back from 0 up to 360, so -30 becomes 330. At a pitch of 90, yaw and roll turn
    // about the same axis, so 50 and 20 come back as a yaw of 30 and no roll.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-30, -90, -1}, {330, 270, 359}},
                                                 {{90, 50, 20}, {90, 30, 0}},
                                                 {{0, 360, 0}, {}}};
    for (const auto& [written, read] : cases)
        EXPECT_THAT(EulerAngles(Euler(written)), IsNear(read));
}

// Poses are replayed bit for bit, so the turns that need no sine must come out exactly as the general product does,
// down to the signs of their zeros.
TEST(Rotation, EulerOfZeroTurnsIsTheGeneralProductToTheBit)
{
    const auto general = [](float x, float y, float z) {
        return glm::angleAxis(y * kDegToRad, kUp) * glm::angleAxis(x * kDegToRad, kRight) *
               glm::angleAxis(z * kDegToRad, kForward);
    };
    // Includes negative zero and a subnormal, which a shortcut for zero angles could easily treat
    // differently from the full product.
    const float angles[] = {0.0f, -0.0f, 1e-40f, -7.5f, 90.0f, 180.0f, -360.0f};
    for (const float x : angles) {
        for (const float y : angles) {
            for (const float z : {0.0f, -0.0f, 33.0f}) {
                const Quaternion made = Euler(x, y, z);
                const Quaternion expected = general(x, y, z);
                // Compares bytes because == holds 0.0 and -0.0 equal and would miss a flipped
                // sign.
                EXPECT_EQ(std::memcmp(&made, &expected, sizeof(Quaternion)), 0) << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST(Rotation, FacesEveryDirectionAndSurvivesHavingNone)
{
    for (const Vector3 direction : {kUp, kDown, kBack, kLeft, Vector3(1, 2, -3)}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
        // Opposite directions have a zero cross product, so the rotation axis must be found some
        // other way.
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction));
    }
    // Facing back must be a turn about the up axis, not a tip over the head.
    EXPECT_THAT(LookRotation(kBack) * kUp, IsNear(kUp));
    EXPECT_EQ(LookRotation(kZero), Quaternion());
    // A vector this short counts as having no direction and gives zero instead of a unit vector.
    EXPECT_EQ(Normalized(kUp * 1e-6f), Vector3());
}

TEST(Geometry, RaysMeetOnlyPlanesAheadAndBoxesFollowAMatrix)
{
    const Plane floor = Plane::Through({0, 1, 0}, kUp);
    // The result is a distance, not a multiple of the given direction: from height 5 to 1 is 4,
    // although the direction has length 3.
    EXPECT_EQ(floor.Raycast({{0, 5, 0}, kDown * 3.0f}), 4.0f);
    EXPECT_FALSE(floor.Raycast({{0, 5, 0}, kUp}));
    EXPECT_FALSE(floor.Raycast({{0, 5, 0}, kRight}));

    // Scaling doubles the size to (2, 4, 6), and the quarter turn swaps x and z. The centre goes
    // from (0, 0, 1) to (0, 0, 2), turns to (2, 0, 0) and is then raised by 1.
    const Bounds moved = Bounds{kForward, {1, 2, 3}}.Transformed(PoseMatrix(kUp, Euler(0, 90, 0), kOne * 2.0f));
    EXPECT_THAT(moved.center, IsNear(Vector3(2, 1, 0)));
    EXPECT_THAT(moved.size, IsNear(Vector3(6, 4, 2)));
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds)
{
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 5, 30).Evaluate(2), 15);
    // With flat ends the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    // The keys are given out of time order, and the infinite tangent holds 3 until the key at 2.
    const Curve step({{2, 7}, {1, 3, 0, kInfinity}});
    EXPECT_EQ(step.Evaluate(-1), 3);
    EXPECT_EQ(step.Evaluate(1.9f), 3);
    EXPECT_EQ(step.Evaluate(9), 7);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Color, ReadsAndWritesHex)
{
    EXPECT_EQ(Color::FromHex("#f00"), Color::Red());
    EXPECT_EQ(Color::FromHex("#12aB3480")->ToHex(), "#12AB3480");
    // The last text would pass a parser that reads each pair of digits as a signed number.
    for (const char* text : {"", "#", "ff0000", "#12345", "#12345g", "#-1-1-1"})
        EXPECT_FALSE(Color::FromHex(text)) << text;
}

TEST(Random, IntegersExcludeTheUpperEndAndASeedRepeats)
{
    RandomStream stream(7), twin(7);
    std::set<int> rising, falling;
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(stream.NextBits(), twin.NextBits());
        rising.insert(Random::Range(-1, 2));
        // The first bound is included and the second excluded even when they are reversed, so -1
        // never appears here.
        falling.insert(Random::Range(2, -1));
        ASSERT_LE(Length(Random::InsideUnitSphere()), 1.0f);
    }
    EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(stream.Range(4, 4), 4);
    // The width of this range does not fit in an int, so computing it in int would overflow.
    EXPECT_LT(stream.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(TimeSpan, TextSurvivesARoundTripAndNonsenseIsRefused)
{
    const std::pair<const char*, double> cases[] = {
        {"1.00:00:00", 86400}, {"01:30:00", 5400}, {"00:00:00", 0}, {"-00:00:01.5000000", -1.5}};
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan::FromSeconds(seconds));
    }
    // Hours stop at 23 because whole days have their own field, and even a trailing space is
    // refused.
    for (const char* text : {"", "12", "24:00:00", "00:60:00", "1.", "99999999999999999999.00:00:00", "01:00:00 "})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST(DateTime, TextKeepsTheKindAndTheMoment)
{
    // The texts cover both ends of the year range, and the fraction comes back with only the
    // digits it needs.
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:58.25Z", "9999-12-31T00:00:10.0000001"})
        EXPECT_EQ(DateTime::Parse(text)->ToString(), text);

    const DateTime local = *DateTime::Parse("2024-06-01T01:30:00+02:00");
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // Taking off the two hours crosses midnight and also the start of the month.
    EXPECT_EQ(local.ToUtc().ToString(), "2024-05-31T23:30:00Z");
    EXPECT_EQ(DateTime::Parse(local.ToString()), local);
    EXPECT_EQ(DateTime::Utc({}), DateTime(1970, 1, 1));

    // 2023 is not a leap year, so its 29 February is refused, while the one in 2024 is read above.
    for (const char* text : {"", "2023-02-29T00:00:00", "2024-13-01", "2024-01-01T25:00:00", "2024-01-01T00:00:00+"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

} // namespace
} // namespace engine
