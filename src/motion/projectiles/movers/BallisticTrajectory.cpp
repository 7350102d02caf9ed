/*
 * Finds launch velocities in closed form, with gravity given as a positive downward pull. The
 * polynomial solvers rest on one another: a quartic is reduced and split, by way of a cubic, into
 * two quadratics. A fixed target needs just the launch angle formula, while a moving one makes the
 * flight time a root of a quartic. The lateral arcs instead fix the speed over the ground and
 * derive the gravity that fits. Nothing is kept between calls, and a shot that can't be made gives
 * an empty result.
 */
#include "motion/projectiles/movers/BallisticTrajectory.h"

#include "engine/Core.h"

namespace game {
namespace {

using Roots = BallisticTrajectory::Roots;
using LateralArc = BallisticTrajectory::LateralArc;

Roots Shifted(Roots roots, double offset)
{
    for (double& root : roots.values)
        root += offset;
    return roots;
}

Roots Joined(Roots first, const Roots& second)
{
    for (const double root : std::span(second.values).first(second.count))
        first.Add(root);
    return first;
}

/// The roots that can be a time of flight, earliest first.
Roots FutureTimes(const Roots& roots)
{
    Roots times;
    // This walks the whole array, not just the first count entries. Unused slots must therefore
    // hold something non-finite, which also outlasts the offset that Shifted adds to every slot.
    for (const double root : roots.values) {
        if (root > 0 && std::isfinite(root))
            times.Add(root);
    }
    std::sort(times.values.begin(), times.values.begin() + times.count);
    return times;
}

/// The roots of y^3 + 3py + 2q.
Roots SolveDepressedCubic(double p, double q)
{
    Roots roots;
    const double discriminant = q * q + p * p * p;
    if (BallisticTrajectory::IsZero(discriminant)) {
        if (BallisticTrajectory::IsZero(q)) {
            roots.Add(0);
        } else {
            // A zero discriminant with q other than 0 means a single and a double root, each
            // listed once: p = -1 and q = 1 give -2 and 1.
            roots.Add(2 * BallisticTrajectory::GetCubicRoot(-q));
            roots.Add(-BallisticTrajectory::GetCubicRoot(-q));
        }
    } else if (discriminant < 0) {
        constexpr double kSixthOfTurn = std::numbers::pi / 3;
        // Three distinct real roots are found by trigonometry, which avoids complex cube roots. p
        // is negative here, so the square roots are real. For p = -1 and q = 0 the angle is 30
        // degrees and the roots are 1.73, 0 and -1.73.
        const double angle = std::acos(-q / std::sqrt(-p * p * p)) / 3;
        const double radius = 2 * std::sqrt(-p);
        roots.Add(radius * std::cos(angle));
        roots.Add(-radius * std::cos(angle + kSixthOfTurn));
        roots.Add(-radius * std::cos(angle - kSixthOfTurn));
    } else {
        // One real root is left, by Cardano's formula: p = 1 and q = -2 give 1.618 - 0.618 = 1.
        roots.Add(BallisticTrajectory::GetCubicRoot(std::sqrt(discriminant) - q) -
                  BallisticTrajectory::GetCubicRoot(std::sqrt(discriminant) + q));
    }
    return roots;
}

/// Forgives a rounding error below zero.
std::optional<double> RealSquareRoot(double value)
{
    if (BallisticTrajectory::IsZero(value))
        return 0;
    return value > 0 ? std::optional(std::sqrt(value)) : std::nullopt;
}

/// The roots of y^4 + py^2 + qy + r, found by splitting it into two quadratics.
Roots SolveDepressedQuartic(double p, double q, double r)
{
    if (BallisticTrajectory::IsZero(r)) {
        // Without a constant term y factors out, which leaves a cubic and the root 0.
        Roots roots = BallisticTrajectory::SolveCubic(1, 0, p, q);
        roots.Add(0);
        return roots;
    }

    // A root z of this cubic turns the quartic into a difference of two squares, and a real cubic
    // has at least one real root. For y^4 - 5y^2 + 4, z is 2, u is 0 and v is 3, so the factors
    // are y^2 + 3y + 2 and y^2 - 3y + 2, with the roots -1, -2, 1 and 2.
    const double z = BallisticTrajectory::SolveCubic(1, -p / 2, -r, r * p / 2 - q * q / 8).values[0];
    const std::optional<double> u = RealSquareRoot(z * z - r);
    const std::optional<double> v = RealSquareRoot(2 * z - p);
    if (!u || !v)
        return {};

    // The linear terms of the two factors multiply out to 2wu, which must equal q, so w takes the
    // sign of q.
    const double w = q < 0 ? -*v : *v;
    return Joined(BallisticTrajectory::SolveQuadric(1, w, z - *u), BallisticTrajectory::SolveQuadric(1, -w, z + *u));
}

// Fits the parabola that is at midHeight after half the time, which is its peak only if both ends
// are level. From 0 through 2 to 0 in 2 seconds, the rise is 4 and the gravity 4: after 1 second
// the height is 4 - 2 = 2. The time must not be 0.
LateralArc ArcThrough(Vector3 start, float midHeight, Vector3 end, float lateralSpeed, float time)
{
    const float rise = -(3 * start.y - 4 * midHeight + end.y) / time;
    return {.fireVelocity = Normalized(Flat(end - start)) * lateralSpeed + kUp * rise,
            .gravity = -4 * (start.y - 2 * midHeight + end.y) / (time * time),
            .impactPoint = end};
}

} // namespace

bool BallisticTrajectory::IsZero(double value)
{
    // The tolerance is absolute. Applied to a discriminant, it merges two nearly equal roots into
    // one.
    return std::abs(value) < 1e-9;
}

double BallisticTrajectory::GetCubicRoot(double value)
{
    // Keeps the sign of a negative value, which the cubic solver passes in; std::pow with a
    // fractional exponent would give NaN.
    return std::cbrt(value);
}

Roots BallisticTrajectory::SolveQuadric(double c0, double c1, double c2)
{
    // Half the linear coefficient after dividing by c0, which must not be 0. For 1, -3, 2 it is
    // -1.5, the discriminant is 0.25 and the roots are 2 and 1.
    const double p = c1 / (2 * c0);
    const double discriminant = p * p - c2 / c0;

    Roots roots;
    if (IsZero(discriminant)) {
        roots.Add(-p);
    } else if (discriminant > 0) {
        roots.Add(std::sqrt(discriminant) - p);
        roots.Add(-std::sqrt(discriminant) - p);
    }
    return roots;
}

Roots BallisticTrajectory::SolveCubic(double c0, double c1, double c2, double c3)
{
    const double a = c1 / c0;
    const double b = c2 / c0;
    const double c = c3 / c0;
    // Substituting x = y - a/3 removes the square term, and the shift at the end undoes it. The
    // divisions by 3 and 2 match the 3p and 2q form that the reduced solver expects.
    return Shifted(SolveDepressedCubic((b - a * a / 3) / 3, (2.0 / 27 * a * a * a - a * b / 3 + c) / 2), -a / 3);
}

Roots BallisticTrajectory::SolveQuartic(double c0, double c1, double c2, double c3, double c4)
{
    const double a = c1 / c0;
    const double b = c2 / c0;
    const double c = c3 / c0;
    const double d = c4 / c0;
    // The same idea with x = y - a/4, which removes the cubic term.
    const double p = b - 3.0 / 8 * a * a;
    const double q = a * a * a / 8 - a * b / 2 + c;
    const double r = -3.0 / 256 * a * a * a * a + a * a * b / 16 - a * c / 4 + d;
    return Shifted(SolveDepressedQuartic(p, q, r), -a / 4);
}

float BallisticTrajectory::BallisticRange(float speed, float gravity, float initialHeight)
{
    // At 45 degrees both axes get the same speed. With speed 10, gravity 10 and no initial height,
    // the range is 10.
    const float axisSpeed = speed * std::numbers::sqrt2_v<float> / 2;
    return axisSpeed / gravity * (axisSpeed + std::sqrt(axisSpeed * axisSpeed + 2 * gravity * initialHeight));
}

BallisticTrajectory::Arcs BallisticTrajectory::SolveBallisticArc(Vector3 start, float speed, Vector3 target,
                                                                 float gravity)
{
    const Vector3 offset = target - start;
    const float range = Length(Flat(offset));
    const float speedSquared = speed * speed;
    const float discriminant =
        speedSquared * speedSquared - gravity * (gravity * range * range + 2 * offset.y * speedSquared);
    // Below zero the target is out of reach at this speed, whatever the angle.
    if (discriminant < 0)
        return {};

    const auto launchAt = [&](float elevation) {
        return (Normalized(Flat(offset)) * std::cos(elevation) + kUp * std::sin(elevation)) * speed;
    };
    // The flat and the steep solution. Speed 10, gravity 10 and a level target 8.66 away give 30
    // and 60 degrees; at the very limit of the range both coincide and one arc is returned.
    const float low = std::atan2(speedSquared - std::sqrt(discriminant), gravity * range);
    const float high = std::atan2(speedSquared + std::sqrt(discriminant), gravity * range);

    Arcs arcs;
    arcs.Add(launchAt(low));
    if (high != low)
        arcs.Add(launchAt(high));
    return arcs;
}

BallisticTrajectory::Arcs BallisticTrajectory::SolveBallisticArc(Vector3 start, float speed, Vector3 target,
                                                                 Vector3 targetVelocity, float gravity)
{
    // The launch velocity times the flight time is offset + drift t + lift t^2, and its length is the speed times t.
    const glm::dvec3 offset = glm::dvec3(target) - glm::dvec3(start);
    const glm::dvec3 drift(targetVelocity);
    const glm::dvec3 lift(0, gravity / 2.0, 0);
    // Squaring both lengths gives a quartic in t. Its leading coefficient is a quarter of the
    // gravity squared, so gravity must not be 0.
    const Roots times =
        FutureTimes(SolveQuartic(glm::dot(lift, lift), 2 * glm::dot(drift, lift),
                                 glm::dot(drift, drift) + 2 * glm::dot(offset, lift) - double(speed) * speed,
                                 2 * glm::dot(offset, drift), glm::dot(offset, offset)));

    Arcs arcs;
    // At most the two earliest hits are kept. The times are above 0, so the division by time
    // holds.
    for (const double time : std::span(times.values).first(std::min(times.count, 2)))
        arcs.Add(Vector3(offset / time + drift + lift * time));
    return arcs;
}

std::optional<LateralArc> BallisticTrajectory::SolveBallisticArcLateral(Vector3 start, float lateralSpeed,
                                                                        Vector3 target, float maxHeight)
{
    const float range = Length(Flat(target - start));
    // A target straight above or below has no direction over the ground, and its flight time would
    // be 0.
    if (range == 0)
        return std::nullopt;
    return ArcThrough(start, maxHeight, target, lateralSpeed, range / lateralSpeed);
}

std::optional<LateralArc> BallisticTrajectory::SolveBallisticArcLateral(Vector3 start, float lateralSpeed,
                                                                        Vector3 target, Vector3 targetVelocity,
                                                                        float maxHeightOffset)
{
    const Vector3 offset = Flat(target - start);
    const Vector3 drift = Flat(targetVelocity);
    // Solves for when the ground distance to the moving target equals lateralSpeed times t. A
    // target 12 away that recedes at 2, chased at 5, is met after 4 seconds at 20; the negative
    // root is dropped.
    const Roots times = FutureTimes(
        SolveQuadric(SqrLength(drift) - lateralSpeed * lateralSpeed, 2 * Dot(offset, drift), SqrLength(offset)));
    if (times.count == 0)
        return std::nullopt;

    const auto time = static_cast<float>(times.values[0]);
    const Vector3 impact = target + targetVelocity * time;
    // The offset counts from the higher of the two ends, so a positive one puts the middle of the
    // flight above both.
    return ArcThrough(start, std::max(start.y, impact.y) + maxHeightOffset, impact, lateralSpeed, time);
}

} // namespace game
