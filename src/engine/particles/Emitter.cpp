#include "engine/particles/Emitter.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Codec<Spread>::Read(const Reader& reader, Spread& spread)
{
    if (reader.IsNumber()) {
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
    const Vector3 along = Normalized(axis);
    const Vector3 outwards = shape == Shape::Sphere
                                 ? random.OnUnitSphere()
                                 : AngleAxis(random.Range(0.0f, 360.0f), along) * Perpendicular(along);
    if (shape == Shape::Box)
        return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * size, along};

    const Vector3 position = outwards * radius.Draw(random);
    if (shape != Shape::Cone)
        return {position, outwards};
    const float tilt = angle * kDegToRad * std::sqrt(random.Value());
    return {position, along * std::cos(tilt) + outwards * std::sin(tilt)};
}

} // namespace engine
