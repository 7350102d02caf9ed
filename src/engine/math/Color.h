/*
 * Holds a color as four floats and does arithmetic on it channel by channel, opacity included. The
 * operators do not clamp, so results may leave 0..1; Lerp limits only its position, and ToHex
 * limits what it writes.
 */
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity, each normally in 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so three values are enough for a solid color such as White.
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static constexpr Color FromVector(Vector4 rgba) { return {rgba.x, rgba.y, rgba.z, rgba.w}; }
    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    /// "#RRGGBB", or "#RRGGBBAA" when not opaque.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Opacity is added too: White plus White has an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // This scales opacity as well; follow it with WithAlpha to change brightness alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

// A t outside 0..1 goes beyond the ends: from Black to White, 1.5 gives channels of 1.5 while
// alpha stays 1.
constexpr Color LerpUnclamped(Color from, Color to, float t)
{
    return from + (to - from) * t;
}

// Limiting t first keeps the result between the two colors; a t of 2 counts as 1.
constexpr Color Lerp(Color from, Color to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace engine
