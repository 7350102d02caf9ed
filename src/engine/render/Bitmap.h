#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A colour as it is stored in pixels and vertices: a byte for each channel.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Rgba From(const Color& color);
    Color ToColor() const;
    bool operator==(const Rgba&) const = default;
};

inline constexpr Rgba kWhiteRgba{255, 255, 255, 255};

/// A picture in main memory. Row 0 is the bottom one, as on the screen and in texture coordinates.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Rgba& At(int x, int y) { return _pixels[y * _width + x]; }
    const Rgba& At(int x, int y) const { return _pixels[y * _width + x]; }
    Rgba* Data() { return _pixels.data(); }
    const Rgba* Data() const { return _pixels.data(); }

    /// Copies `source` in with its bottom left corner at (x, y); it must fit.
    void Paste(const Bitmap& source, int x, int y);
    /// Writes an opaque PNG, making its folder if need be.
    void SavePng(const std::filesystem::path& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Rgba> _pixels;
};

} // namespace engine
