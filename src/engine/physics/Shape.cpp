#include "engine/physics/Shape.h"

namespace engine {
namespace {

constexpr float kContactGap = 1e-4f;
constexpr int kMaxSweepSteps = 32;
constexpr int kBisections = 20;

Vector3 ToLocal(const Shape& shape, Vector3 point)
{
    return (point - shape.center) * shape.axes;
}

Vector3 ToWorld(const Shape& shape, Vector3 local)
{
    return shape.center + shape.axes * local;
}

/// From the nearest point of the core to a point given in the shape's own frame.
Vector3 OffsetFromCore(const Shape& shape, Vector3 local)
{
    return local - glm::clamp(local, -shape.halfExtents, shape.halfExtents);
}

bool IsWithin(Vector3 offset, float reach)
{
    return SqrLength(offset) <= reach * reach;
}

/// The distance to a convex core falls and then rises along a line, so halving finds its lowest point.
bool SegmentReaches(const Shape& shape, Vector3 from, Vector3 to, float reach)
{
    const Vector3 along = to - from;
    for (int i = 0; i < kBisections; ++i) {
        const Vector3 middle = (from + to) * 0.5f;
        const Vector3 offset = OffsetFromCore(shape, middle);
        if (IsWithin(offset, reach))
            return true;
        (Dot(offset, along) < 0.0f ? from : to) = middle;
    }
    return false;
}

bool AnyEdgeReaches(const Shape& edges, const Shape& target, float reach)
{
    const auto corner = [&](unsigned bits) {
        const Vector3 signs(bits & 1 ? 1.0f : -1.0f, bits & 2 ? 1.0f : -1.0f, bits & 4 ? 1.0f : -1.0f);
        return ToLocal(target, ToWorld(edges, signs * edges.halfExtents));
    };
    const Vector3& half = edges.halfExtents;
    const unsigned flatAxes = (half.x == 0.0f ? 1 : 0) | (half.y == 0.0f ? 2 : 0) | (half.z == 0.0f ? 4 : 0);

    for (unsigned from = 0; from < 8; ++from) {
        for (const unsigned axis : {1u, 2u, 4u}) {
            const bool isEdge = !(from & axis) && !((from | axis) & flatAxes);
            if (isEdge && SegmentReaches(target, corner(from), corner(from | axis), reach))
                return true;
        }
    }
    return false;
}

/// Whether the cores lie further apart than the reach along one of the first shape's axes, with some room for rounding
/// to spare. Then no edge can reach, and the edges need not be walked.
bool IsApartAlongAxes(const Shape& shape, const Shape& other, float reach)
{
    const Vector3 offset = ToLocal(shape, other.center);
    for (int axis = 0; axis < 3; ++axis) {
        float spread = 0.0f;
        for (int otherAxis = 0; otherAxis < 3; ++otherAxis)
            spread += std::abs(Dot(shape.axes[axis], other.axes[otherAxis])) * other.halfExtents[otherAxis];
        if (std::abs(offset[axis]) > shape.halfExtents[axis] + spread + reach + kContactGap)
            return true;
    }
    return false;
}

bool IsSphere(const Shape& shape)
{
    return shape.halfExtents == kZero;
}

} // namespace

Vector3 Shape::ClosestPoint(Vector3 point) const
{
    const Vector3 offset = OffsetFromCore(*this, ToLocal(*this, point));
    if (IsWithin(offset, radius))
        return point;
    return point - axes * offset * (1.0f - radius / Length(offset));
}

bool Shape::Overlaps(Vector3 sphereCenter, float sphereRadius) const
{
    return IsWithin(OffsetFromCore(*this, ToLocal(*this, sphereCenter)), radius + sphereRadius);
}

bool Shape::Overlaps(const Shape& other) const
{
    if (IsSphere(other))
        return Overlaps(other.center, other.radius);
    if (IsSphere(*this))
        return other.Overlaps(center, radius);

    // Two boxes come closest somewhere on an edge of one of them.
    const float reach = radius + other.radius + kContactGap;
    if (IsApartAlongAxes(*this, other, reach) || IsApartAlongAxes(other, *this, reach))
        return false;
    // The edges of the smaller box are tried first: when it lies inside the larger one, only they can reach.
    const bool isSmaller = SqrLength(halfExtents) <= SqrLength(other.halfExtents);
    const Shape& small = isSmaller ? *this : other;
    const Shape& large = isSmaller ? other : *this;
    return AnyEdgeReaches(small, large, reach) || AnyEdgeReaches(large, small, reach);
}

std::optional<SweepContact> Shape::Sweep(Vector3 origin, float sphereRadius, Vector3 direction, float maxDistance) const
{
    const Vector3 heading = direction * axes;
    const float reach = radius + sphereRadius;
    Vector3 position = ToLocal(*this, origin);
    Vector3 offset = OffsetFromCore(*this, position);
    if (IsWithin(offset, reach))
        return std::nullopt;

    // Each step advances to the plane that touches the shape at its nearest point, which can never overshoot.
    float distance = 0.0f;
    Vector3 normal = glm::normalize(offset);
    for (int i = 0; i < kMaxSweepSteps; ++i) {
        const float approach = -Dot(normal, heading);
        if (approach <= 0.0f)
            return std::nullopt;

        const float step = (Length(offset) - reach) / approach;
        distance += step;
        if (distance > maxDistance)
            return std::nullopt;

        position += heading * step;
        offset = OffsetFromCore(*this, position);
        if (!IsWithin(offset, kContactGap))
            normal = glm::normalize(offset);
        if (IsWithin(offset, reach + kContactGap))
            return SweepContact{distance, ToWorld(*this, position - normal * sphereRadius), axes * normal};
    }
    return std::nullopt;
}

} // namespace engine
