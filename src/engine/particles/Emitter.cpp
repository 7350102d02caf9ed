/*
 * Reads emitter settings and draws each particle's starting position and direction. Draw takes its
 * randomness from the caller's stream and its fixed directions from AimFor, which caches them
 * until the axis changes.
 */
#include "engine/particles/Emitter.h"

#include "engine/reflect/TypeBuilder.h"

#include <cstring>

namespace engine {

void Codec<Spread>::Read(const Reader& reader, Spread& spread)
{
    if (reader.IsNumber()) {
        // A single number fills both ends, so 3 draws 3 each time.
        spread = {reader.AsFloat(), reader.AsFloat()};
        return;
    }
    const auto ends = reader.As<Vector2>();
    spread = {ends.x, ends.y};
}

void Emitter::Describe(TypeBuilder<Emitter>& type)
{
    type.Field("shape", &Emitter::shape)
        .Field("radius", &Emitter::radius)
        .Field("axis", &Emitter::axis)
        .Field("angle", &Emitter::angle)
        .Field("size", &Emitter::size);
}

Emitter::Launch Emitter::Draw(RandomStream& random) const
{
    const Aim& aim = AimFor();
    const Vector3 along = aim.along;
    const Vector3 outwards = shape == Shape::Sphere
                                 ? random.OnUnitSphere()
                                 : AngleAboutNormal(random.Range(0.0f, 360.0f), aim.turningAxis) * aim.across;
    // A box ignores outwards, yet drawing it has already advanced the stream; testing earlier
    // would change the results for a given seed.
    if (shape == Shape::Box)
        return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, along};

    const Vector3 position = outwards * radius.Draw(random);
    if (shape != Shape::Cone)
        return {position, outwards};
    // The square root keeps directions from bunching around the axis: a draw of 0.25 with angle 25
    // tilts by 12.5 degrees, not 6.25.
    const float tilt = angle * kDegToRad * std::sqrt(random.Value());
    return {position, along * std::cos(tilt) + outwards * std::sin(tilt)};
}

// Writes the mutable cache although const; the returned reference shows new values once a changed
// axis is worked out.
const Emitter::Aim& Emitter::AimFor() const
{
    // Bit for bit, so that even a negative zero is noticed.
    if (!_aim || std::memcmp(&_aim->axis, &axis, sizeof axis) != 0) {
        const Vector3 along = Normalized(axis);
        _aim = Aim{.axis = axis, .along = along, .turningAxis = Normalized(along), .across = Perpendicular(along)};
    }
    return *_aim;
}

} // namespace engine
