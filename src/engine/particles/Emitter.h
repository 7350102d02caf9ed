#pragma once

#include "engine/math/Random.h"

namespace engine {

class Reader;
template <class T>
class TypeBuilder;

/// A value drawn anew for each particle. Content writes a number, or `[min, max]`.
struct Spread {
    float Draw(RandomStream& random) const { return random.Range(min, max); }

    float min = 0;
    float max = 0;
};

template <class T>
struct Codec;

template <>
struct Codec<Spread> {
    static void Read(const Reader& reader, Spread& spread);
};

/// Where particles are born and which way they leave, in their system's own space.
struct Emitter {
    enum class Shape {
        Sphere, ///< outwards, every way
        Circle, ///< outwards, at right angles to the axis
        Cone,   ///< from a disc, within `angle` of the axis
        Box,    ///< from anywhere in `size`, along the axis
    };

    struct Launch {
        Vector3 position;
        Vector3 direction;
    };

    static void Describe(TypeBuilder<Emitter>& type);

    Launch Draw(RandomStream& random) const;

    Shape shape = Shape::Sphere;
    Spread radius; // distance from the centre
    Vector3 axis = kUp;
    float angle = 25; // degrees
    Vector3 size = kOne;

private:
    /// The directions that follow from the axis alone.
    struct Aim {
        Vector3 axis;
        Vector3 along;
        Vector3 turningAxis; // along, normalised once more as a turn about it is
        Vector3 across;
    };

    /// Worked out again only when the axis is not the one that it was worked out for.
    const Aim& AimFor() const;

    mutable std::optional<Aim> _aim;
};

} // namespace engine
