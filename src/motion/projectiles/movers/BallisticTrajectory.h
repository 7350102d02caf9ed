#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <limits>
#include <optional>

namespace game {

/// Finds the launches that bring a falling body to a target. Gravity is the size of the downward acceleration.
class BallisticTrajectory {
public:
    using Vector3 = engine::Vector3;

    /// The real roots of a polynomial; the unused slots are not numbers.
    struct Roots {
        static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

        void Add(double root) { values[count++] = root; }

        std::array<double, 4> values{kNone, kNone, kNone, kNone};
        int count = 0;
    };

    /// Up to two launch velocities, the flatter and quicker one first.
    struct Arcs {
        void Add(Vector3 velocity) { velocities[count++] = velocity; }

        std::array<Vector3, 2> velocities{};
        int count = 0;
    };

    /// A launch together with the gravity that it needs.
    struct LateralArc {
        Vector3 fireVelocity;
        float gravity = 0;
        Vector3 impactPoint;
    };

    static bool IsZero(double value);
    static double GetCubicRoot(double value);

    // Coefficients run from the highest power down.
    static Roots SolveQuadric(double c0, double c1, double c2);
    static Roots SolveCubic(double c0, double c1, double c2, double c3);
    static Roots SolveQuartic(double c0, double c1, double c2, double c3, double c4);

    /// How far a launch at 45 degrees carries.
    static float BallisticRange(float speed, float gravity, float initialHeight);

    /// Launches at a given speed, to a target that stands or moves steadily.
    static Arcs SolveBallisticArc(Vector3 start, float speed, Vector3 target, float gravity);
    static Arcs SolveBallisticArc(Vector3 start, float speed, Vector3 target, Vector3 targetVelocity, float gravity);

    /// Launches at a given speed over the ground that pass a given height half-way. For a moving target that height
    /// counts from the higher end of the flight.
    static std::optional<LateralArc> SolveBallisticArcLateral(Vector3 start, float lateralSpeed, Vector3 target,
                                                              float maxHeight);
    static std::optional<LateralArc> SolveBallisticArcLateral(Vector3 start, float lateralSpeed, Vector3 target,
                                                              Vector3 targetVelocity, float maxHeightOffset);
};

} // namespace game
