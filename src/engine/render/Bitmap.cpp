/*
 * Converts colours between floats and bytes, and fills, combines and saves pictures held as rows
 * of pixels from the bottom up.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

#include <cmath>

namespace engine {

namespace {

std::uint8_t ToByte(float channel)
{
    // The comparison also turns NaN into 0, which `std::min` alone would not ensure. Halves round
    // up: 0.5 becomes 127.5 and then 128.
    return static_cast<std::uint8_t>(std::lround((channel > 0 ? std::min(channel, 1.0f) : 0) * 255));
}

} // namespace

Rgba Rgba::From(const Color& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Rgba::ToColor() const
{
    return Color::FromVector(Vector4(r, g, b, a) / 255.0f);
}

Bitmap::Bitmap(int width, int height, Rgba fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill)
{}

void Bitmap::Paste(const Bitmap& source, int x, int y)
{
    // Checked before any pixel is written, so a failed paste leaves the picture as it was.
    // Touching the far edges exactly is allowed.
    if (x < 0 || y < 0 || x + source._width > _width || y + source._height > _height)
        throw Error("{}x{} pixels at ({}, {}) do not fit into {}x{}", source._width, source._height, x, y, _width,
                    _height);
    for (int row = 0; row < source._height; ++row)
        std::copy_n(source.Data() + static_cast<std::ptrdiff_t>(row) * source._width, source._width,
                    Data() + static_cast<std::ptrdiff_t>(y + row) * _width + x);
}

void Bitmap::SavePng(const std::filesystem::path& path) const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * 3);
    // PNG starts with the top row, so the rows are written in reverse. Alpha is dropped.
    for (int y = _height - 1; y >= 0; --y) {
        for (const Rgba& pixel : std::span(Data() + static_cast<std::ptrdiff_t>(y) * _width, _width)) {
            bytes.push_back(pixel.r);
            bytes.push_back(pixel.g);
            bytes.push_back(pixel.b);
        }
    }

    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // The surface borrows `bytes` instead of copying them, so the vector must outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), _width, _height, 24, _width * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error("Cannot write {}: {}", path.string(), SDL_GetError());
}

} // namespace engine
