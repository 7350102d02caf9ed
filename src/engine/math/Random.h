#pragma once

#include "engine/math/Quaternion.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A stream of random numbers that is the same on every platform for the same seed.
class RandomStream {
public:
    constexpr explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t NextBits();
    /// In 0..1, both ends included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// The upper end is excluded; `min` when the two are equal.
    int Range(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t _state;
};

/// The game's shared random stream, seeded when the application starts.
class Random {
public:
    static RandomStream& Stream();
    static void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }

    static float Value() { return Stream().Value(); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    /// A position in a list of `count` items; 0 for an empty one.
    static size_t Index(size_t count) { return static_cast<size_t>(Range(0, static_cast<int>(count))); }

    static Vector2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Stream().OnUnitSphere(); }
    static Quaternion Rotation() { return Stream().Rotation(); }

    template <typename List>
    static void Shuffle(List& list)
    {
        for (size_t count = std::size(list); count > 1; --count)
            std::swap(list[count - 1], list[Index(count)]);
    }
};

} // namespace engine
